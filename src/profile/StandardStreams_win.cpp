// Windows' C runtime turns line ends into CR LF in text mode: binary mode gives the same bytes
// as on Linux, usage included.
#include "profile/StandardStreams.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

void useBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}
