// Folder names are case-sensitive here: the canonical path is the folder.
#include "app/ChangeRecord.h"

#include <QFileInfo>

namespace brakvell {

QString folderIdentity(const QString& folder) {
  const QFileInfo info(folder);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

}  // namespace brakvell
