#include "profile/SystemPath.h"

#include <QFileInfo>

namespace brakvell {

QString resolvedSystemPath(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

}  // namespace brakvell
