#include "profile/ProfilePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace brakvell {

namespace {

QString joined(const QString& folder, const QString& name) {
  return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

#ifndef Q_OS_WIN
// The entry of `folder` that `name` spells without regard to case, or empty.
QString matchEntry(const QString& folder, const QString& name) {
  DIR* dir = ::opendir(QFile::encodeName(folder).constData());
  if (!dir) return {};
  const QByteArray exact = QFile::encodeName(name);
  QByteArray best;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray bytes(entry->d_name);
    if (bytes == exact) {  // a dangling link spelled exactly
      best = bytes;
      break;
    }
    if (bytes == "." || bytes == ".." || (!best.isEmpty() && best < bytes)) continue;
    if (QFile::decodeName(bytes).compare(name, Qt::CaseInsensitive) == 0) best = bytes;
  }
  ::closedir(dir);
  return QFile::decodeName(best);
}
#endif

}  // namespace

QString normalizedProfilePath(const QString& spelled) {
  QString text = spelled;
  text.replace(u'\\', u'/');
  if (text.isEmpty()) text = QStringLiteral(".");
#ifdef Q_OS_WIN
  return QDir::cleanPath(text);
#else
  return text;
#endif
}

QString resolveProfilePath(const QString& spelled) {
  const QString text = normalizedProfilePath(spelled);
#ifdef Q_OS_WIN
  return text;
#else
  if (QFileInfo::exists(text)) return text;  // spelled as it is on disk
  QString result = text.startsWith(u'/') ? QStringLiteral("/") : QStringLiteral(".");
  bool matching = true;
  for (const QString& part : text.split(u'/', Qt::SkipEmptyParts)) {
    if (part == u".") continue;
    QString next = joined(result, part);
    if (matching && part != u".." && !QFileInfo::exists(next)) {
      const QString entry = matchEntry(result, part);
      if (entry.isEmpty())
        matching = false;
      else
        next = joined(result, entry);
    }
    result = next;
  }
  return result;
#endif
}

QString absoluteProfilePath(const QString& resolved) {
  return QDir::cleanPath(QDir::current().absoluteFilePath(resolved));
}

QString profileFileKey(const QString& resolved) {
#ifdef Q_OS_WIN
  const QString canonical = QFileInfo(resolved).canonicalFilePath();
  return (canonical.isEmpty() ? absoluteProfilePath(resolved) : canonical).toCaseFolded();
#else
  // An existing file is known by its device and inode, whatever the path and its links:
  // one stat, where a canonical path costs a look-up per folder.
  struct stat info;
  if (::stat(QFile::encodeName(resolved).constData(), &info) == 0)
    return inodeFileKey(quint64(info.st_dev), quint64(info.st_ino));
  return absoluteProfilePath(resolved);
#endif
}

#ifndef Q_OS_WIN
QString inodeFileKey(quint64 device, quint64 inode) {
  return QStringLiteral("inode:%1:%2").arg(device).arg(inode);
}
#endif

}  // namespace brakvell
