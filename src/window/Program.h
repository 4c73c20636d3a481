// The program from the creation of its window to its end, apart from the QApplication.
#pragma once

namespace brakvell {

class Messages;

// Creates the window and runs the start-up sequence; when that fails, returns 1 without
// showing the window. Otherwise shows the window and returns the event loop's result.
// Its messages are real message boxes, modal to the window.
int runProgram();
// The same with `messages` in place of the real boxes.
int runProgram(Messages& messages);

}  // namespace brakvell
