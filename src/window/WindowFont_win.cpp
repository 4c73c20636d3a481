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

// Tahoma before Vista, and under Wine, which brings its own.
QString latinFamily() { return firstInstalled({"Segoe UI", "Tahoma", "Microsoft Sans Serif"}); }

}  // namespace brakvell
