#include "support/ScratchGame.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace brakvell::test {

QString sourcePath(const QString& relative) {
  return QStringLiteral(BRAKVELL_SOURCE_DIR "/") + relative;
}

QString fixturePath(const QString& relative) {
  return sourcePath(QStringLiteral("tests/fixtures/") + relative);
}

QByteArray readBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void growSparse(const QString& path, qint64 size) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
  ASSERT_TRUE(file.resize(size)) << file.errorString().toStdString();
}

QByteArray firstBytes(const QString& path, qint64 count) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.read(count) : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray toCrlf(const QByteArray& lf) {
  QByteArray out = toLf(lf);
  out.replace("\n", "\r\n");
  return out;
}

QByteArray toLf(const QByteArray& crlf) {
  QByteArray out = crlf;
  out.replace("\r\n", "\n");
  return out;
}

static void copyTree(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    const QString target = to + "/" + QDir(from).relativeFilePath(source);
    if (it.fileInfo().isDir())
      QDir().mkpath(target);
    else
      writeBytes(target, readBytes(source));
  }
}

ScratchGame::ScratchGame(Contents contents) : previousDir_(QDir::currentPath()) {
  EXPECT_TRUE(dir_.isValid());
  QDir().mkpath(root());
  if (contents == Contents::Demo) {
    copyTree(sourcePath("demo/game"), root());
    copyTree(sourcePath("demo/Documents"), documentsPath());
  }
  QDir::setCurrent(root());
}

ScratchGame::~ScratchGame() { QDir::setCurrent(previousDir_); }

QString ScratchGame::root() const { return dir_.path() + "/game"; }

QString ScratchGame::path(const QString& relative) const { return root() + "/" + relative; }

QString ScratchGame::documentsPath() const { return dir_.path() + "/Documents"; }

}  // namespace brakvell::test
