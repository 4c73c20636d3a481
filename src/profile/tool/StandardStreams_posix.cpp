// A POSIX system's streams are bytes already.
#include "profile/tool/StandardStreams.h"

void useBinaryStandardStreams() {}
