// The rules by which a process counts as a program from the game folder, on either system, and
// the reading of the Unix processes the Linux rule applies to.
#include "window/RunningGame.h"

#include <QDir>

#include <optional>
#include <system_error>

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

// How an argument spells a path, which says what of the process it needs to be found.
enum class Spelling {
  WineUnix,       // Wine's name for a Unix path (\\?\unix\...)
  Drive,          // a Windows path through a drive letter: the process's Wine prefix
  Absolute,       // a Unix path
  FromDriveRoot,  // from the current drive's root, which says nothing of the drive
  Relative,       // relative to the working directory
  None,
};

qsizetype wineUnixPrefixSize(const QString& argument) {
  for (const QLatin1String prefix :
       {QLatin1String("\\\\?\\unix\\"), QLatin1String("\\??\\unix\\")}) {
    if (argument.startsWith(prefix, Qt::CaseInsensitive)) return prefix.size();
  }
  return 0;
}

bool hasDriveLetter(const QString& spelled) {
  return spelled.size() >= 3 && isDriveLetter(spelled[0]) && spelled[1] == u':' &&
         (spelled[2] == u'\\' || spelled[2] == u'/');
}

Spelling spellingOf(const QString& argument) {
  if (wineUnixPrefixSize(argument) > 0) return Spelling::WineUnix;
  const QString spelled = withoutLongPrefix(argument);
  if (spelled.isEmpty()) return Spelling::None;
  if (hasDriveLetter(spelled)) return Spelling::Drive;
  if (spelled.startsWith(u'/')) return Spelling::Absolute;
  if (spelled.startsWith(u'\\')) return Spelling::FromDriveRoot;
  return Spelling::Relative;
}

bool namesAnExe(const QString& argument) {
  return argument.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
}

// The Unix file an argument names: an absolute Unix path (as Wine spells one, too), a Windows
// path through one of the prefix's drive letters, or a path relative to the working directory.
std::optional<NamedFile> fileNamedBy(const QString& argument, const ProcessCommand& process) {
  const QString spelled = withoutLongPrefix(argument);
  switch (spellingOf(argument)) {
    case Spelling::WineUnix:
      // Wine finds it by its exact letter case.
      return NamedFile{cleaned(u'/' + argument.mid(wineUnixPrefixSize(argument))),
                       Qt::CaseSensitive};
    case Spelling::Drive: {
      const QChar letter = spelled[0].toLower();
      QString folder = process.drive ? process.drive(letter) : QString();
      // Wine's Z: is the Unix root unless the prefix says otherwise.
      if (folder.isEmpty() && letter == u'z') folder = QStringLiteral("/");
      if (folder.isEmpty()) return std::nullopt;
      // Wine finds a Windows path's files whatever their letter case.
      return NamedFile{joined(folder, spelled.mid(3)), Qt::CaseInsensitive};
    }
    case Spelling::Absolute:
      return NamedFile{cleaned(spelled), Qt::CaseSensitive};
    case Spelling::Relative:
      if (process.workingDirectory.isEmpty()) return std::nullopt;
      return NamedFile{joined(process.workingDirectory, spelled), Qt::CaseSensitive};
    case Spelling::FromDriveRoot:
    case Spelling::None:
      break;
  }
  return std::nullopt;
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

// The arguments of a command line (NUL-separated) when one of them ends in ".exe": the bytes
// are looked at before anything is decoded, for most processes name none.
std::optional<QStringList> exeArguments(const QByteArray& commandLine) {
  const QByteArrayView whole(commandLine);
  for (qsizetype start = 0; start < whole.size();) {
    qsizetype end = whole.indexOf('\0', start);
    if (end < 0) end = whole.size();
    const QByteArrayView part = whole.sliced(start, end - start);
    if (part.size() >= 4 && part.last(4).compare(".exe", Qt::CaseInsensitive) == 0)
      return nulSeparated(commandLine);
    start = end + 1;
  }
  return std::nullopt;
}

ProcessCommand commandOf(const QString& process, QStringList arguments, const UnixSide& side) {
  ProcessCommand command;
  command.arguments = std::move(arguments);
  // The working directory only for a relative path to an .exe, which is rare.
  for (const QString& argument : command.arguments) {
    if (namesAnExe(argument) && spellingOf(argument) == Spelling::Relative) {
      command.workingDirectory = side.canonical(process + QStringLiteral("/cwd"));
      break;
    }
  }
  // The environment (for the prefix) only for a drive letter.
  command.drive = [process, &side, prefix = QString()](QChar letter) mutable {
    if (prefix.isEmpty()) prefix = winePrefixOf(process, side);
    return side.canonical(prefix + QStringLiteral("/dosdevices/") + letter + u':');
  };
  command.resolve = [&side](const QString& path) { return resolvedFolders(path, side); };
  return command;
}

bool isNumber(const QString& name) {
  if (name.isEmpty()) return false;
  for (const QChar c : name)
    if (c < u'0' || c > u'9') return false;
  return true;
}

}  // namespace

std::future<bool> checkGameIsRunning(const QString& gameFolder) {
  const qint64 editor = QCoreApplication::applicationPid();
  const auto check = [gameFolder, editor] { return gameIsRunning(gameFolder, editor); };
  try {
    return std::async(std::launch::async, check);
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, check);  // no thread to be had: when asked
  }
}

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
    if (!isNumber(name)) continue;
    const QString process = proc + u'/' + name;
    // Most processes name no .exe at all: nothing more of theirs is read.
    std::optional<QStringList> arguments =
        exeArguments(side.read(process + QStringLiteral("/cmdline")));
    if (!arguments) continue;
    if (namesProgramIn(commandOf(process, std::move(*arguments), side), gameFolder) &&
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
    if (!namesAnExe(argument)) continue;
    const std::optional<NamedFile> named = fileNamedBy(argument, process);
    if (!named) continue;
    const QString path = process.resolve ? process.resolve(named->path) : named->path;
    if (liesIn(path, gameFolder, named->letterCase)) return true;
  }
  return false;
}

}  // namespace brakvell
