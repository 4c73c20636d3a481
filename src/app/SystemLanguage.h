// The system's preferred user interface languages, best first, as the window's language
// rule reads them.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace brakvell {

// On Linux and Windows as Qt reads them; under Wine from the Unix locale's variables, as
// on Linux: Wine turns the C locale into US English, which no player chose.
QStringList systemUiLanguages();

// The languages the Unix locale's variables name, as Qt reads them on Linux, in BCP 47 form
// ("en-GB"): LANGUAGE's list when it is set, else the first of LC_ALL, LC_MESSAGES and LANG
// that is set; {"C"} for the C and POSIX locales or none.
QStringList localeVariableLanguages(const std::function<QString(const char*)>& variable);

}  // namespace brakvell
