#include "profile/ProfilePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace brakvell {

namespace {

QString joined(const QString& folder, const QString& name) {
  return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

#ifndef Q_OS_WIN
// The entry of `folder` that `name` spells without regard to case, or empty.
QString matchEntry(const QString& folder, const QString& name) {
  QStringList entries = QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
  if (entries.contains(name)) return name;  // a dangling link spelled exactly
  std::sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
    return QFile::encodeName(a) < QFile::encodeName(b);
  });
  for (const QString& entry : entries)
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
  return {};
}
#endif

}  // namespace

QString resolveProfilePath(const QString& spelled) {
  QString text = spelled;
  text.replace(u'\\', u'/');
#ifdef Q_OS_WIN
  return QDir::cleanPath(QDir::current().absoluteFilePath(text));
#else
  QString result = text.startsWith(u'/') ? QStringLiteral("/") : QDir::currentPath();
  bool matching = true;
  for (const QString& part : text.split(u'/', Qt::SkipEmptyParts)) {
    if (part == u".") continue;
    if (part == u"..") {
      const qsizetype cut = result.lastIndexOf(u'/');
      result = cut <= 0 ? QStringLiteral("/") : result.left(cut);
      continue;
    }
    QString next = joined(result, part);
    if (matching && !QFileInfo::exists(next)) {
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

QString profileFileKey(const QString& resolved) {
  const QString canonical = QFileInfo(resolved).canonicalFilePath();
  const QString key = canonical.isEmpty() ? resolved : canonical;
#ifdef Q_OS_WIN
  return key.toCaseFolded();
#else
  return key;
#endif
}

}  // namespace brakvell
