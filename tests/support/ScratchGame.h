// A scratch game folder for one test: a copy of the demo game folder (or an empty one),
// made the working directory for the test's lifetime.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <ostream>

// Readable texts and file contents in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
  *out << '"' << bytes.toStdString() << '"';
}

namespace brakvell::test {

QString sourcePath(const QString& relative);                    // inside the repository
QString fixturePath(const QString& relative);                   // inside tests/fixtures
QByteArray readBytes(const QString& path);                      // empty when missing
void writeBytes(const QString& path, const QByteArray& bytes);  // creates folders
// The file at `path` grown to `size` bytes without writing one: sparse, it takes no disk.
void growSparse(const QString& path, qint64 size);
QByteArray firstBytes(const QString& path, qint64 count);  // never more than `count`
QByteArray toCrlf(const QByteArray& lf);                   // LF line endings to CRLF
QByteArray toLf(const QByteArray& crlf);                   // CRLF line endings to LF

class ScratchGame {
 public:
  enum class Contents { Demo, Empty };
  explicit ScratchGame(Contents contents = Contents::Demo);
  ~ScratchGame();
  ScratchGame(const ScratchGame&) = delete;
  ScratchGame& operator=(const ScratchGame&) = delete;

  QString root() const;                         // the game folder (the working directory)
  QString path(const QString& relative) const;  // absolute path inside the game folder
  QString settingsPath() const { return path("data/cfg/basic.cfg"); }
  QString documentsPath() const;  // the demo's documents folder, beside the game folder
  QByteArray settings() const { return readBytes(settingsPath()); }
  void setSettings(const QByteArray& bytes) const { writeBytes(settingsPath(), bytes); }

 private:
  QTemporaryDir dir_;
  QString previousDir_;
};

}  // namespace brakvell::test
