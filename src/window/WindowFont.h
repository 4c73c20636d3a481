// The window's font, which its other fonts start from; chosen per platform
// (WindowFont_win.cpp, WindowFont_posix.cpp).
#pragma once

#include <QFont>

namespace brakvell {

// 9 pt in the first installed family of the platform's order.
QFont windowFont();

}  // namespace brakvell
