#include "profile/ProfilePath.h"

#include <QDir>

namespace brakvell {

QString absoluteProfilePath(const QString& resolved) {
  return QDir::cleanPath(QDir::current().absoluteFilePath(resolved));
}

}  // namespace brakvell
