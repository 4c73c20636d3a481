#include "support/RecordedMessages.h"

#include <ostream>

namespace brakvell::test {

void PrintTo(const Message& message, std::ostream* out) {
  *out << "{\"" << message.title.toStdString() << "\", \"" << message.text.toStdString() << "\"}";
}

RecordedMessages::~RecordedMessages() {
  for (const Message& message : shown_)
    ADD_FAILURE() << "unexpected message box: " << message.title.toStdString() << " / "
                  << message.text.toStdString();
}

void RecordedMessages::show(const QString& title, const QString& text) {
  shown_.push_back({title, text});
}

std::vector<Message> RecordedMessages::take() { return std::exchange(shown_, {}); }

}  // namespace brakvell::test
