#include <QLocale>

#include "app/SystemLanguage.h"
#include "app/Wine.h"

namespace brakvell {

// Wine hands the Unix environment on to the program, the locale's variables with it.
QStringList systemUiLanguages() {
  if (!runsUnderWine()) return QLocale::system().uiLanguages();
  return localeVariableLanguages([](const char* name) { return qEnvironmentVariable(name); });
}

}  // namespace brakvell
