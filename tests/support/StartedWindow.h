// The window's start-up as the tests run it: the messages it is to show are declared, and
// any other fails the test.
#pragma once

#include <vector>

#include "support/RecordedMessages.h"

namespace brakvell {
class Form1;
}

namespace brakvell::test {

class ScratchWindow;

// Runs `form`'s start-up sequence and shows its notices; the messages they show, recorded in
// `messages`, must be `expected` in order: one more, one fewer or another fails the test. Returns
// whether the window started (false when the start-up ended the program).
[[nodiscard]] bool startWindow(Form1& form, RecordedMessages& messages,
                               const std::vector<Message>& expected = {});
[[nodiscard]] bool startWindow(ScratchWindow& window, const std::vector<Message>& expected = {});

}  // namespace brakvell::test
