// The rules by which a process counts as a program from the game folder, on either system.
#include "app/RunningGame.h"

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

// The Unix file an argument names: an absolute Unix path, a Windows path through one of the
// prefix's drive letters, or a path relative to the working directory.
std::optional<NamedFile> fileNamedBy(const QString& argument, const ProcessCommand& process) {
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

}  // namespace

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
