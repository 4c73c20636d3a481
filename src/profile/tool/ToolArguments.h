// The tool's command-line arguments, without the program's name, as Unicode text: taken
// from the system without an application object, which on Windows would tie the tool to
// the desktop. The platform's side is in ToolArguments_win.cpp and ToolArguments_posix.cpp.
#pragma once

#include <QStringList>

QStringList toolArguments(int argc, char** argv);
