// One picture for the window's icon (resources/icon.png) and the Windows program's
// brakvell.ico; tests/package/icons_test.cpp compares the desktop menu's icons with it.
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include "support/ScratchGame.h"

namespace brakvell {
namespace {

// The 32-bit picture of `size` px in an .ico file's bytes (a bitmap stored bottom-up, blue,
// green, red, alpha), or a null image.
QImage icoPicture(const QByteArray& ico, int size) {
  const auto at16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(ico.constData() + at); };
  const auto at32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(ico.constData() + at); };
  if (ico.size() < 6 || at16(0) != 0 || at16(2) != 1) return {};
  for (int entry = 0; entry < at16(4); ++entry) {
    const qsizetype row = 6 + 16 * entry;
    if (ico.size() < row + 16 || quint8(ico[row]) != size || quint8(ico[row + 1]) != size ||
        at16(row + 6) != 32)
      continue;
    const qsizetype bitmap = at32(row + 12);
    const qsizetype pixels = bitmap + at32(bitmap);  // after the bitmap's header
    if (ico.size() < pixels + size * size * 4) return {};
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const char* bgra = ico.constData() + pixels + ((size - 1 - y) * size + x) * 4;
        image.setPixel(x, y,
                       qRgba(quint8(bgra[2]), quint8(bgra[1]), quint8(bgra[0]), quint8(bgra[3])));
      }
    return image;
  }
  return {};
}

QImage windowPicture() {
  return QImage(QStringLiteral(":/icon.png")).convertToFormat(QImage::Format_ARGB32);
}

TEST(Icons, TheWindowsProgramsIconIsTheWindowsPicture) {
  const QImage window = windowPicture();
  ASSERT_EQ(window.size(), QSize(32, 32));
  EXPECT_EQ(window,
            QImage(test::sourcePath("resources/icon.png")).convertToFormat(QImage::Format_ARGB32));
  const QImage ico = icoPicture(test::readBytes(test::sourcePath("resources/brakvell.ico")), 32);
  ASSERT_FALSE(ico.isNull()) << "brakvell.ico holds no 32-bit picture of 32 px";
  EXPECT_EQ(ico, window) << "brakvell.ico's 32 px picture is not resources/icon.png";
}

}  // namespace
}  // namespace brakvell
