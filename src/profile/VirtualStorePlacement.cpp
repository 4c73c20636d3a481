#include "profile/VirtualStorePlacement.h"

#include "profile/ProfileFile.h"
#include "profile/ProfilePath.h"

#include <QDir>
#include <QFileInfo>

namespace brakvell {

QString VirtualStorePlacement::copyOf(const QString& file) const {
  if (copies_.isEmpty()) return {};
  const QString relative = QDir::cleanPath(normalizedProfilePath(file));
  if (QDir::isAbsolutePath(relative) || relative == QLatin1String("..") ||
      relative.startsWith(QLatin1String("../")))
    return {};
  return copies_ + u'/' + relative;
}

QString VirtualStorePlacement::placed(const QString& file) const {
  const QString copy = copyOf(file);
  return !copy.isEmpty() && fileExistsAt(resolveProfilePath(copy)) ? copy : file;
}

QString VirtualStorePlacement::resolvedPlace(const QString& file) const {
  return resolveProfilePath(placed(file));
}

QString VirtualStorePlacement::copyTarget(const QString& from, const QString& to) const {
  if (!usesCopy(from) || usesCopy(to) || fileExistsAt(resolveProfilePath(to))) return to;
  const QString copy = copyOf(to);
  if (QFileInfo(copyOf(from)).path().compare(QFileInfo(copy).path(), Qt::CaseInsensitive) != 0)
    return to;
  return copy;
}

}  // namespace brakvell
