#include "window/InstalledFonts.h"

#include <QFontDatabase>

namespace brakvell {

// The installed families are listed once: asking for one family by name runs a font
// configuration match each time. The lists name a family in each language Windows may give
// it (SimSun and 宋体).
QString firstInstalled(const QStringList& families) {
  static const QStringList installed = QFontDatabase::families();
  for (const QString& family : families)
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
  return families.last();
}

}  // namespace brakvell
