// Message boxes recorded instead of shown; a message no test took is a failure.
#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "app/Messages.h"

namespace brakvell {
void PrintTo(SaveAnswer answer, std::ostream* out);
}  // namespace brakvell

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
  // A question is recorded as a message and answered with the next of answerNext()'s answers;
  // one with none left fails the test and is answered 取消.
  SaveAnswer askToSave(const QString& title, const QString& text) override;
  // The messages shown since the last take(), in order; they count as expected.
  std::vector<Message> take();
  // Queues the answer to the next question; one left unasked fails the test.
  void answerNext(SaveAnswer answer);

 private:
  std::vector<Message> shown_;
  std::deque<SaveAnswer> answers_;
};

}  // namespace brakvell::test
