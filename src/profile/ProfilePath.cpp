#include "profile/ProfilePath.h"

#include "profile/ProfileText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brakvell {

namespace {

#ifndef Q_OS_WIN
// Names equal without regard to case; ASCII ones without decoding them.
bool sameIgnoringCase(QByteArrayView a, QByteArrayView b) {
  if (isAscii(a) && isAscii(b))
    return a.size() == b.size() && qstrnicmp(a.data(), b.data(), a.size()) == 0;
  return QFile::decodeName(a.toByteArray())
             .compare(QFile::decodeName(b.toByteArray()), Qt::CaseInsensitive) == 0;
}

// The entry of `folder` that `name` spells without regard to case (the first in byte order),
// or empty.
QByteArray matchEntry(const QByteArray& folder, QByteArrayView name) {
  // The folder's entries straight from the system: opendir() would add a status call.
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {};
  QByteArray best;
  alignas(dirent64) char buffer[32768];
  for (bool done = false; !done;) {
    const ssize_t got = ::getdents64(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
      at += entry->d_reclen;
      const QByteArrayView bytes(entry->d_name);
      if (bytes == name) {  // a dangling link spelled exactly
        best = bytes.toByteArray();
        done = true;
        break;
      }
      if (bytes == "." || bytes == ".." || (!best.isEmpty() && QByteArrayView(best) < bytes))
        continue;
      if (sameIgnoringCase(bytes, name)) best = bytes.toByteArray();
    }
  }
  ::close(fd);
  return best;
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
  return matchedProfilePath(text);
#endif
}

#ifndef Q_OS_WIN
// In the bytes of the path: a walk looks at every part and every entry of a folder.
QString matchedProfilePath(const QString& normalized, LastPart lastPart) {
  const QByteArray path = QFile::encodeName(normalized);
  QByteArray result = path.startsWith('/') ? QByteArrayLiteral("/") : QByteArrayLiteral(".");
  bool matching = true;
  for (qsizetype begin = 0; begin < path.size();) {
    qsizetype end = path.indexOf('/', begin);
    if (end < 0) end = path.size();
    const QByteArrayView part = QByteArrayView(path).sliced(begin, end - begin);
    begin = end + 1;
    if (part.isEmpty() || part == ".") continue;
    const QByteArray folder = result;
    if (!result.endsWith('/')) result += '/';
    const qsizetype partAt = result.size();
    result += part;
    if (lastPart == LastPart::AsSpelled && end == path.size()) break;
    if (matching && part != ".." && ::access(result.constData(), F_OK) != 0) {
      const QByteArray entry = matchEntry(folder, part);
      if (entry.isEmpty()) {
        matching = false;
      } else {
        result.truncate(partAt);
        result += entry;
      }
    }
  }
  return QFile::decodeName(result);
}

QString matchedLastPart(const QString& path) {
  const QByteArray bytes = QFile::encodeName(path);
  const qsizetype slash = bytes.lastIndexOf('/');
  const QByteArray folder =
      slash < 0 ? QByteArrayLiteral(".") : bytes.first(qMax<qsizetype>(slash, 1));
  const QByteArray entry = matchEntry(folder, QByteArrayView(bytes).sliced(slash + 1));
  if (entry.isEmpty()) return {};
  return QFile::decodeName(bytes.first(slash + 1) + entry);
}
#endif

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
