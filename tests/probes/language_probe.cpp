// Prints the language the window starts in with no choice made, from the system's locale as
// the program reads it in this process's environment, and the UI languages it read:
// "en en-US,en" or "zh zh-CN".
#include <cstdio>

#include "app/Language.h"
#include "app/SystemLanguage.h"

int main() {
  const QStringList languages = brakvell::systemUiLanguages();
  const QString line = brakvell::languageCode(brakvell::startLanguage(QString(), languages)) +
                       u' ' + languages.join(u',') + u'\n';
  std::fputs(line.toUtf8().constData(), stdout);
  return 0;
}
