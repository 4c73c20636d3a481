// How the tool splits a Windows command line into its arguments.
#pragma once

#include <QStringList>

// The arguments after the program's name in `commandLine`, split by the rules of the
// system's CommandLineToArgvW (shell32, which the tool does not load to start).
QStringList splitCommandLine(const wchar_t* commandLine);
