#include "support/StartedWindow.h"

#include <gtest/gtest.h>

#include "support/WindowTest.h"
#include "window/Form1.h"

namespace brakvell::test {

bool startWindow(Form1& form, RecordedMessages& messages, const std::vector<Message>& expected) {
  // A message left from before the start would be counted as the start's: none may be.
  EXPECT_EQ(messages.take(), std::vector<Message>{}) << "before the start-up";
  const bool started = form.startUp();
  // As the program shows them, once the window is shown (whether it is, the program's tests see).
  if (started) form.showStartupNotices();
  EXPECT_EQ(messages.take(), expected) << "the start-up's messages";
  return started;
}

bool startWindow(ScratchWindow& window, const std::vector<Message>& expected) {
  return startWindow(window.form, window.messages, expected);
}

}  // namespace brakvell::test
