#include "window/InstalledFonts.h"

#include <QFontDatabase>
#include <QHash>

namespace brakvell {

// The installed families are listed once: asking for one family by name runs a font
// configuration match each time. Font configuration lists a family by its name in the
// system's language where the font has one (文泉驿微米黑 on a Chinese system, not WenQuanYi
// Micro Hei, which the window asks for and gets all the same): a family missing from the
// list is asked for by name, once, before the next one is tried.
QString firstInstalled(const QStringList& families) {
  static const QStringList installed = QFontDatabase::families();
  static QHash<QString, bool> byAnotherName;
  for (const QString& family : families) {
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
    auto known = byAnotherName.constFind(family);
    if (known == byAnotherName.constEnd())
      known = byAnotherName.insert(family, QFontDatabase::hasFamily(family));
    if (*known) return family;
  }
  return families.last();
}

}  // namespace brakvell
