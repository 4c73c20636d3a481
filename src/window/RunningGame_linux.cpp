// The processes on Linux, read from /proc: a game runs under Wine, whose command lines name
// its program as a Unix path or through a drive letter of its prefix.
#include "window/RunningGame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brakvell {

namespace {

QByteArray readWhole(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace

bool gameIsRunning(const QString& gameFolder, qint64 editor) {
  const QString folder = QFileInfo(gameFolder).canonicalFilePath();
  if (folder.isEmpty()) return false;
  const UnixSide side{QDir::homePath(), readWhole,
                      [](const QString& folder) {
                        return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
                      },
                      [](const QString& path) { return QFileInfo(path).canonicalFilePath(); }};
  const QString self = QStringLiteral("/proc/%1").arg(editor);
  return unixProgramRunsIn(folder, side, [&](const QString& process) { return process == self; });
}

}  // namespace brakvell
