// The programs' standard input, output and error carry bytes as they are, on every system.
#pragma once

void useBinaryStandardStreams();
