#include "profile/OwnSettingsFile.h"

#include <QFileInfo>

namespace brakvell {

// One status call: nothing is opened, so that a FIFO cannot block.
bool isReadableOwnSettingsFile(const QString& path) {
  const QFileInfo file(path);
  if (!file.exists()) return true;
  return file.isFile() && file.size() <= kMaxOwnSettingsFileSize;
}

}  // namespace brakvell
