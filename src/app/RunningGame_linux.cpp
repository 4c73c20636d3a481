// The processes on Linux, read from /proc: a game runs under Wine, whose command lines name
// its program as a Unix path or through a drive letter of its prefix.
#include "app/RunningGame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brakvell {

namespace {

QByteArray readProcFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QStringList nulSeparated(const QByteArray& bytes) {
  QStringList parts;
  for (const QByteArray& part : bytes.split('\0')) {
    if (!part.isEmpty()) parts << QFile::decodeName(part);
  }
  return parts;
}

// The path with its folders' links resolved; the file itself may be a link to elsewhere, and
// a file that is not there keeps its path.
QString resolvedFolders(const QString& path) {
  const QFileInfo file(path);
  const QString folder = QFileInfo(file.path()).canonicalFilePath();
  return folder.isEmpty() ? path : QDir(folder).filePath(file.fileName());
}

// The Wine prefix the process uses: its WINEPREFIX, or .wine in its home folder (this
// user's when its environment cannot be read).
QString winePrefixOf(const QString& process) {
  QString home;
  for (const QString& entry : nulSeparated(readProcFile(process + QStringLiteral("/environ")))) {
    if (entry.startsWith(QLatin1String("WINEPREFIX=")) && entry.size() > 11) return entry.mid(11);
    if (entry.startsWith(QLatin1String("HOME="))) home = entry.mid(5);
  }
  if (home.isEmpty()) home = QDir::homePath();
  return home + QStringLiteral("/.wine");
}

ProcessCommand commandOf(const QString& process) {
  ProcessCommand command;
  command.arguments = nulSeparated(readProcFile(process + QStringLiteral("/cmdline")));
  command.workingDirectory = QFileInfo(process + QStringLiteral("/cwd")).canonicalFilePath();
  command.drive = [process, prefix = QString()](QChar letter) mutable {
    if (prefix.isEmpty()) prefix = winePrefixOf(process);
    return QFileInfo(prefix + QStringLiteral("/dosdevices/") + letter + u':').canonicalFilePath();
  };
  command.resolve = resolvedFolders;
  return command;
}

}  // namespace

bool gameIsRunning(const QString& gameFolder, qint64 editor) {
  const QString folder = QFileInfo(gameFolder).canonicalFilePath();
  if (folder.isEmpty()) return false;
  const QDir proc(QStringLiteral("/proc"));
  for (const QString& name : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool isProcess = false;
    const qint64 pid = name.toLongLong(&isProcess);
    if (!isProcess || pid == editor) continue;
    if (namesProgramIn(commandOf(proc.filePath(name)), folder)) return true;
  }
  return false;
}

}  // namespace brakvell
