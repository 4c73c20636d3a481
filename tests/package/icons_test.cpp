// The desktop menu's icons, made at build time from the window's icon (resources/icon.png).
#include <QImage>

#include <gtest/gtest.h>

namespace brakvell {
namespace {

// Enlarged by whole pixels where the size is a multiple of the picture's; at the other sizes
// smoothed, so only the size and the picture's opaque corners are certain.
TEST(MenuIcons, AreTheWindowsPictureAtEverySize) {
  const QString folder = QStringLiteral(BRAKVELL_MENU_ICONS_DIR);
  const QImage source = QImage(QStringLiteral(":/icon.png")).convertToFormat(QImage::Format_ARGB32);
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QString file =
        QStringLiteral("%1/%2x%2/apps/io.github.brakvell.Brakvell.png").arg(folder).arg(size);
    const QImage icon = QImage(file, "png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(size, size)) << file.toStdString();
    if (size % source.width() == 0) {
      const int factor = size / source.width();
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
          ASSERT_EQ(icon.pixel(x, y), source.pixel(x / factor, y / factor)) << x << ", " << y;
    } else {
      EXPECT_EQ(icon.pixel(0, 0), source.pixel(0, 0));
      EXPECT_EQ(qAlpha(icon.pixel(size - 1, size - 1)), 255);
    }
  }
}

}  // namespace
}  // namespace brakvell
