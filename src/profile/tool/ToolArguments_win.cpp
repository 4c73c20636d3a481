// Windows' arguments come from the wide command line, split by the system's own rules: main()'s
// are in the ANSI code page, which cannot hold every character.
#include "profile/tool/ToolArguments.h"

#include <windows.h>

#include <shellapi.h>

QStringList toolArguments(int, char**) {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  QStringList arguments;
  for (int i = 1; words && i < count; ++i) arguments.append(QString::fromWCharArray(words[i]));
  LocalFree(words);
  return arguments;
}
