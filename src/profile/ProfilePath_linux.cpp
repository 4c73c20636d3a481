// Path matching on Linux, whose file systems are case-sensitive: a part that does not exist
// as spelled is looked for among its folder's entries, read straight from the system.
#include "profile/ProfilePath.h"

#include "profile/ProfileText.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace brakvell {

namespace {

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

// resolveProfilePath() for a `normalized` path known not to exist as spelled. AsSpelled
// leaves the last part unmatched, for a caller that looks for it itself (matchedLastPart).
enum class LastPart { Matched, AsSpelled };

// In the bytes of the path: a walk looks at every part and every entry of a folder.
QString matchedProfilePath(const QString& normalized, LastPart lastPart = LastPart::Matched) {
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

// `path` with its last part matched without regard to case among its folder's entries, or
// empty when none matches.
QString matchedLastPart(const QString& path) {
  const QByteArray bytes = QFile::encodeName(path);
  const qsizetype slash = bytes.lastIndexOf('/');
  const QByteArray folder =
      slash < 0 ? QByteArrayLiteral(".") : bytes.first(qMax<qsizetype>(slash, 1));
  const QByteArray entry = matchEntry(folder, QByteArrayView(bytes).sliced(slash + 1));
  if (entry.isEmpty()) return {};
  return QFile::decodeName(bytes.first(slash + 1) + entry);
}

}  // namespace

QString normalizedProfilePath(const QString& spelled) {
  QString text = spelled;
  text.replace(u'\\', u'/');
  if (text.isEmpty()) text = QStringLiteral(".");
  return text;
}

QString resolveProfilePath(const QString& spelled) {
  const QString text = normalizedProfilePath(spelled);
  if (QFileInfo::exists(text)) return text;  // spelled as it is on disk
  return matchedProfilePath(text);
}

std::pair<QString, FileRead> readSpelledProfileFile(const QString& spelled,
                                                    const QString& foundBefore) {
  const QString asSpelled = normalizedProfilePath(spelled);
  // A walk lists a folder for every part spelled in another case, at every read; the file
  // found before is kept while it is there, even beside one spelled as asked that came later.
  if (!foundBefore.isEmpty() && foundBefore != asSpelled) {
    FileRead there = readProfileFile(foundBefore);
    if (there.kind != FileRead::Kind::Missing) return {foundBefore, std::move(there)};
  }
  FileRead read = readProfileFile(asSpelled);
  if (read.kind != FileRead::Kind::Missing) return {asSpelled, std::move(read)};
  // The folders matched, the file itself is looked for by reading it.
  QString resolved = matchedProfilePath(asSpelled, LastPart::AsSpelled);
  if (resolved != asSpelled) read = readProfileFile(resolved);
  if (read.kind != FileRead::Kind::Missing) return {resolved, std::move(read)};
  if (QString matched = matchedLastPart(resolved); !matched.isEmpty()) {
    resolved = std::move(matched);
    read = readProfileFile(resolved);
  }
  return {resolved, std::move(read)};
}

}  // namespace brakvell
