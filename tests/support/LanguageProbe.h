// The language the program starts in with no choice made, as a process with this
// environment reads its system's locale (Qt reads it once a process).
#pragma once

#include <QString>

#include <ostream>
#include <utility>
#include <vector>

namespace brakvell::test {

struct LocaleCase {
  const char* name;
  // Set after LANGUAGE, LC_ALL, LC_MESSAGES and LANG are taken out of the tests' own.
  std::vector<std::pair<QString, QString>> environment;
  QString language;  // "en" or "zh"
};

inline void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.name; }

// "en" or "zh", a space and the UI languages the probe read; empty when it did not run.
QString probeLanguage(const LocaleCase& c);

}  // namespace brakvell::test
