// Windows matches folder names without regard to letter case.
#include "app/ChangeRecord.h"

#include <QFileInfo>

namespace brakvell {

QString folderIdentity(const QString& folder) {
  const QFileInfo info(folder);
  const QString canonical = info.canonicalFilePath();
  return (canonical.isEmpty() ? info.absoluteFilePath() : canonical).toCaseFolded();
}

}  // namespace brakvell
