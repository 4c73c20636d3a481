// A POSIX system's streams are bytes already.
#include "profile/StandardStreams.h"

void useBinaryStandardStreams() {}
