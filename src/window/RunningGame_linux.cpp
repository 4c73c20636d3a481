// The processes on Linux, read from /proc: a game runs under Wine, whose command lines name
// its program as a Unix path or through a drive letter of its prefix. Read with the system's
// own calls: thousands of processes, each a small file.
#include "window/RunningGame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace brakvell {

namespace {

QByteArray readWhole(const QString& path) {
  const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return {};
  QByteArray bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t read = ::read(file, buffer, sizeof buffer);
    if (read <= 0) break;
    bytes.append(buffer, qsizetype(read));
  }
  ::close(file);
  return bytes;
}

// In the order the system lists them: nothing is gained by sorting.
QStringList entriesOf(const QString& folder) {
  QStringList names;
  DIR* listing = ::opendir(QFile::encodeName(folder).constData());
  if (!listing) return names;
  while (const dirent* entry = ::readdir(listing)) {
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") names.append(QFile::decodeName(name));
  }
  ::closedir(listing);
  return names;
}

}  // namespace

bool gameIsRunning(const QString& gameFolder, qint64 editor) {
  const QString folder = QFileInfo(gameFolder).canonicalFilePath();
  if (folder.isEmpty()) return false;
  const UnixSide side{QDir::homePath(), readWhole, entriesOf,
                      [](const QString& path) { return QFileInfo(path).canonicalFilePath(); }};
  const QString self = QStringLiteral("/proc/%1").arg(editor);
  return unixProgramRunsIn(folder, side, [&](const QString& process) { return process == self; });
}

}  // namespace brakvell
