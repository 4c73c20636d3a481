// The rules by which a process counts as a program from the game folder, on either system, and
// the reading of the Unix processes the Linux rule applies to.
#include "window/RunningGame.h"

#include <QDir>

#include <optional>

namespace brakvell {

namespace {

QString cleaned(const QString& path) { return QDir::cleanPath(QString(path).replace(u'\\', u'/')); }

// `relative` inside `folder`, the two joined by one `/`: a path starting with two stands for a
// network share on Windows.
QString joined(const QString& folder, const QString& relative) {
  return cleaned(folder.endsWith(u'/') ? folder + relative : folder + u'/' + relative);
}

// Windows' long-path and object-manager spellings of a path ("\\?\C:\..."), as plain paths.
QString withoutLongPrefix(const QString& path) {
  for (const QLatin1String prefix : {QLatin1String("\\\\?\\"), QLatin1String("\\??\\")}) {
    if (path.startsWith(prefix)) return path.mid(prefix.size());
  }
  return path;
}

bool isDriveLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

struct NamedFile {
  QString path;  // a Unix path, cleaned
  Qt::CaseSensitivity letterCase;
};

// The Unix file an argument names: an absolute Unix path (as Wine spells one, too), a Windows
// path through one of the prefix's drive letters, or a path relative to the working directory.
std::optional<NamedFile> fileNamedBy(const QString& argument, const ProcessCommand& process) {
  // Wine's name for a Unix path, which it finds by its exact letter case.
  for (const QLatin1String prefix :
       {QLatin1String("\\\\?\\unix\\"), QLatin1String("\\??\\unix\\")}) {
    if (argument.startsWith(prefix, Qt::CaseInsensitive))
      return NamedFile{cleaned(u'/' + argument.mid(prefix.size())), Qt::CaseSensitive};
  }
  const QString spelled = withoutLongPrefix(argument);
  if (spelled.isEmpty()) return std::nullopt;
  if (spelled.size() >= 3 && isDriveLetter(spelled[0]) && spelled[1] == u':' &&
      (spelled[2] == u'\\' || spelled[2] == u'/')) {
    const QChar letter = spelled[0].toLower();
    QString folder = process.drive ? process.drive(letter) : QString();
    // Wine's Z: is the Unix root unless the prefix says otherwise.
    if (folder.isEmpty() && letter == u'z') folder = QStringLiteral("/");
    if (folder.isEmpty()) return std::nullopt;
    // Wine finds a Windows path's files whatever their letter case.
    return NamedFile{joined(folder, spelled.mid(3)), Qt::CaseInsensitive};
  }
  if (spelled.startsWith(u'/')) return NamedFile{cleaned(spelled), Qt::CaseSensitive};
  // A path from the current drive's root says nothing of the drive.
  if (spelled.startsWith(u'\\')) return std::nullopt;
  if (process.workingDirectory.isEmpty()) return std::nullopt;
  return NamedFile{joined(process.workingDirectory, spelled), Qt::CaseSensitive};
}

QStringList nulSeparated(const QByteArray& bytes) {
  QStringList parts;
  for (const QByteArray& part : bytes.split('\0')) {
    if (!part.isEmpty()) parts << QString::fromUtf8(part);
  }
  return parts;
}

// The path with its folders' links resolved; the file itself may be a link to elsewhere, and
// a file that is not there keeps its path.
QString resolvedFolders(const QString& path, const UnixSide& side) {
  const qsizetype slash = path.lastIndexOf(u'/');
  if (slash < 0) return path;
  // A root keeps its separator ("/", "C:/").
  const bool root = slash == 0 || path.left(slash).endsWith(u':');
  const QString folder = side.canonical(path.left(root ? slash + 1 : slash));
  return folder.isEmpty() ? path : joined(folder, path.mid(slash + 1));
}

bool namesAnExe(const QStringList& arguments) {
  for (const QString& argument : arguments)
    if (argument.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) return true;
  return false;
}

ProcessCommand commandOf(const QString& process, QStringList arguments, const UnixSide& side) {
  ProcessCommand command;
  command.arguments = std::move(arguments);
  command.workingDirectory = side.canonical(process + QStringLiteral("/cwd"));
  command.drive = [process, &side, prefix = QString()](QChar letter) mutable {
    if (prefix.isEmpty()) prefix = winePrefixOf(process, side);
    return side.canonical(prefix + QStringLiteral("/dosdevices/") + letter + u':');
  };
  command.resolve = [&side](const QString& path) { return resolvedFolders(path, side); };
  return command;
}

}  // namespace

QString winePrefixOf(const QString& process, const UnixSide& side) {
  QString home;
  for (const QString& entry : nulSeparated(side.read(process + QStringLiteral("/environ")))) {
    if (entry.startsWith(QLatin1String("WINEPREFIX=")) && entry.size() > 11) return entry.mid(11);
    if (entry.startsWith(QLatin1String("HOME="))) home = entry.mid(5);
  }
  if (home.isEmpty()) home = side.home;
  return home + QStringLiteral("/.wine");
}

bool unixProgramRunsIn(const QString& gameFolder, const UnixSide& side,
                       const std::function<bool(const QString& process)>& leftOut) {
  const QString proc = QStringLiteral("/proc");
  for (const QString& name : side.entries(proc)) {
    bool isProcess = false;
    name.toLongLong(&isProcess);
    if (!isProcess) continue;
    const QString process = proc + u'/' + name;
    // Most processes name no .exe at all: nothing more of theirs is read.
    QStringList arguments = nulSeparated(side.read(process + QStringLiteral("/cmdline")));
    if (!namesAnExe(arguments)) continue;
    if (namesProgramIn(commandOf(process, std::move(arguments), side), gameFolder) &&
        !leftOut(process))
      return true;
  }
  return false;
}

bool liesIn(const QString& path, const QString& folder, Qt::CaseSensitivity letterCase) {
  const QString inside = cleaned(path);
  QString prefix = cleaned(folder);
  if (!prefix.endsWith(u'/')) prefix += u'/';
  return inside.size() > prefix.size() && inside.startsWith(prefix, letterCase);
}

bool imageInFolder(const QString& image, const QString& gameFolder) {
  return liesIn(withoutLongPrefix(image), withoutLongPrefix(gameFolder), Qt::CaseInsensitive);
}

bool namesProgramIn(const ProcessCommand& process, const QString& gameFolder) {
  for (const QString& argument : process.arguments) {
    if (!argument.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) continue;
    const std::optional<NamedFile> named = fileNamedBy(argument, process);
    if (!named) continue;
    const QString path = process.resolve ? process.resolve(named->path) : named->path;
    if (liesIn(path, gameFolder, named->letterCase)) return true;
  }
  return false;
}

}  // namespace brakvell
