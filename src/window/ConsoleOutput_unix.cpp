#include "window/ConsoleOutput.h"

namespace brakvell {

// Standard output never translates line endings here.
void setBinaryStandardOutput() {}

}  // namespace brakvell
