// Message boxes recorded instead of shown; a message no test took is a failure.
#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <vector>

#include "app/Messages.h"

namespace brakvell::test {

struct Message {
  QString title;
  QString text;
  bool operator==(const Message&) const = default;
};

void PrintTo(const Message& message, std::ostream* out);

class RecordedMessages : public Messages {
 public:
  ~RecordedMessages() override;
  void show(const QString& title, const QString& text) override;
  // The messages shown since the last take(), in order; they count as expected.
  std::vector<Message> take();

 private:
  std::vector<Message> shown_;
};

}  // namespace brakvell::test
