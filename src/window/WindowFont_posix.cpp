#include "window/WindowFont.h"

#include "window/InstalledFonts.h"

namespace brakvell {

QFont windowFont() {
  QFont font(
      firstInstalled({"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Microsoft YaHei", "SimSun"}));
  font.setPointSizeF(9);
  // FreeType hints a glyph by loading its outline the first time the glyph is measured,
  // drawn or not; unhinted, the widths come from the font's metrics table and only drawn
  // glyphs are loaded. Anti-aliased, the text looks the same at these sizes. The other
  // fonts of the window start from this one.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// Debian's font configuration brings one of them.
QString latinFamily() { return firstInstalled({"DejaVu Sans", "Noto Sans", "Liberation Sans"}); }

}  // namespace brakvell
