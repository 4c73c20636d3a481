// The window's font, which its other fonts start from; chosen per platform
// (WindowFont_win.cpp, WindowFont_posix.cpp).
#pragma once

#include <QFont>

namespace brakvell {

// 9 pt in the first installed family of the platform's order.
QFont windowFont();

// The platform's interface font for Latin text, which the English window draws its texts
// in: the window tables' fonts are Chinese ones, whose Latin letters look typed and whose
// "…" is three centred dots.
QString latinFamily();

}  // namespace brakvell
