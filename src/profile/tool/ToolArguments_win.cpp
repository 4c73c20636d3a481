// Windows' arguments come from the wide command line, split by the system's rules: main()'s
// are in the ANSI code page, which cannot hold every character. The split is the tool's own:
// the system's (CommandLineToArgvW) is in shell32, which with the DLLs it loads would cost
// the tool's start more than its whole work.
#include "profile/tool/ToolArguments_win.h"

#include <windows.h>

#include <utility>

#include "profile/tool/ToolArguments.h"

namespace {

bool isBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

}  // namespace

QStringList splitCommandLine(const wchar_t* commandLine) {
  const wchar_t* s = commandLine;
  // The program's name ends at the next quotation mark when it begins with one, else at the
  // first blank; a backslash escapes nothing in it.
  if (*s == L'"') {
    for (++s; *s && *s++ != L'"';) {
    }
  } else {
    while (*s && !isBlank(*s)) ++s;
  }
  QStringList arguments;
  QString argument;
  bool begun = false;  // an argument has begun, perhaps an empty one ("")
  int quotes = 0;      // 1 inside quotation marks; a second one in a row is counted too
  while (*s) {
    if (isBlank(*s) && quotes == 0) {
      if (begun) arguments << std::exchange(argument, QString());
      begun = false;
      ++s;
      continue;
    }
    begun = true;
    int backslashes = 0;
    while (*s == L'\\') {
      ++backslashes;
      ++s;
    }
    if (*s != L'"') {
      // Backslashes stand for themselves unless a quotation mark follows them.
      argument += QString(backslashes, u'\\');
      if (backslashes == 0) argument += QChar(*s++);
      continue;
    }
    // Before a quotation mark each pair is one backslash; an odd one makes the mark a
    // character of the argument, else the mark opens or closes a quotation.
    argument += QString(backslashes / 2, u'\\');
    if (backslashes % 2 != 0)
      argument += u'"';
    else
      ++quotes;
    // Of the marks that follow it at once, every third one counted is a character.
    for (++s; *s == L'"'; ++s) {
      if (++quotes == 3) {
        argument += u'"';
        quotes = 0;
      }
    }
    if (quotes == 2) quotes = 0;
  }
  if (begun) arguments << argument;
  return arguments;
}

QStringList toolArguments(int, char**) { return splitCommandLine(GetCommandLineW()); }
