#include "window/WindowFont.h"

#include "window/InstalledFonts.h"

namespace brakvell {

QFont windowFont() {
  // The window's positions were laid out for SimSun, which every Chinese Windows has.
  QFont font(
      firstInstalled({"SimSun", "Microsoft YaHei", "WenQuanYi Micro Hei", "Noto Sans CJK SC"}));
  font.setPointSizeF(9);
  return font;
}

// Segoe UI since Vista, Tahoma before it and in Wine's own fonts; DejaVu Sans where
// neither is, as for the tests under Wine, which have only the fonts they are given.
QString latinFamily() { return firstInstalled({"Segoe UI", "Tahoma", "DejaVu Sans"}); }

}  // namespace brakvell
