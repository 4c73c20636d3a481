#include "support/RecordedMessages.h"

#include <ostream>

namespace brakvell {

void PrintTo(SaveAnswer answer, std::ostream* out) {
  switch (answer) {
    case SaveAnswer::Save:
      *out << "Save";
      break;
    case SaveAnswer::Discard:
      *out << "Discard";
      break;
    case SaveAnswer::Cancel:
      *out << "Cancel";
      break;
  }
}

}  // namespace brakvell

namespace brakvell::test {

void PrintTo(const Message& message, std::ostream* out) {
  *out << "{\"" << message.title.toStdString() << "\", \"" << message.text.toStdString() << "\"}";
}

RecordedMessages::~RecordedMessages() {
  for (const Message& message : shown_)
    ADD_FAILURE() << "unexpected message box: " << message.title.toStdString() << " / "
                  << message.text.toStdString();
  if (!answers_.empty()) ADD_FAILURE() << answers_.size() << " answer(s) to questions never asked";
}

void RecordedMessages::show(const QString& title, const QString& text) {
  shown_.push_back({title, text});
}

SaveAnswer RecordedMessages::askToSave(const QString& title, const QString& text) {
  shown_.push_back({title, text});
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected question: " << title.toStdString() << " / " << text.toStdString();
    return SaveAnswer::Cancel;
  }
  const SaveAnswer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void RecordedMessages::answerNext(SaveAnswer answer) { answers_.push_back(answer); }

std::vector<Message> RecordedMessages::take() { return std::exchange(shown_, {}); }

}  // namespace brakvell::test
