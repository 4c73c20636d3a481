#include <QLocale>

#include "app/SystemLanguage.h"

namespace brakvell {

QStringList systemUiLanguages() { return QLocale::system().uiLanguages(); }

}  // namespace brakvell
