// Build-time tool: the program's icon at the sizes of the desktop's icon theme, as
// <folder>/<N>x<N>/apps/<name>.png, from the one picture the window and brakvell.ico use.
#include <QDir>
#include <QImage>
#include <QImageReader>

#include <cstdio>

namespace {

// The picture is pixel art: enlarged by whole pixels to the first multiple of its size that
// reaches `size`, then smoothed down where that overshoots (48 from 96, 16 from 32).
QImage atSize(const QImage& source, int size) {
  const int factor = (size + source.width() - 1) / source.width();
  QImage image = source.scaled(source.width() * factor, source.height() * factor,
                               Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (image.width() != size)
    image = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return image;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 5) {
    std::fputs("usage: icon-sizes SOURCE.png FOLDER NAME SIZE...\n", stderr);
    return 2;
  }
  QImageReader reader(QString::fromLocal8Bit(argv[1]), "png");
  const QImage source = reader.read().convertToFormat(QImage::Format_ARGB32);
  if (source.isNull() || source.width() != source.height()) {
    std::fprintf(stderr, "icon-sizes: %s: not a square PNG picture\n", argv[1]);
    return 1;
  }
  for (int i = 4; i < argc; ++i) {
    const int size = QString::fromLatin1(argv[i]).toInt();
    const QString folder =
        QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
    const QString file = folder + '/' + QString::fromLocal8Bit(argv[3]) + ".png";
    if (size <= 0 || !QDir().mkpath(folder) || !atSize(source, size).save(file, "png")) {
      std::fprintf(stderr, "icon-sizes: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
