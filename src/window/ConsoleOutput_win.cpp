#include "window/ConsoleOutput.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace brakvell {

// The C runtime's text mode would write each "\n" as "\r\n".
void setBinaryStandardOutput() { _setmode(_fileno(stdout), _O_BINARY); }

}  // namespace brakvell
