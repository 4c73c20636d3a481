// The program's console output, byte for byte the same on every platform; set per
// platform (ConsoleOutput_win.cpp, ConsoleOutput_unix.cpp).
#pragma once

namespace brakvell {

// Standard output takes bytes as they are: no line ending is translated.
void setBinaryStandardOutput();

}  // namespace brakvell
