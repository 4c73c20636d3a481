// Career folders on POSIX systems: directories that are not links, not hidden and writable by
// their owner.
#include "career/CareerFolders.h"

#include <QDir>
#include <QFileInfo>

namespace brakvell {

namespace {

class PosixFolderListing : public FolderListing {
 public:
  QStringList careerFolders(const QString& folder) const override {
    const QString real = existingFolder(folder);
    if (real.isEmpty()) return {};
    const QDir dir(real);
    QStringList names;
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDir::Unsorted)) {
      // Read-only like the Windows attribute: a property of the folder, not of the user
      // asking, so root sees the same list as everyone else.
      if (!entry.fileName().startsWith(u'.') && !entry.isSymLink() && entry.isDir() &&
          entry.permissions().testFlag(QFileDevice::WriteOwner))
        names.append(entry.fileName());
    }
    return names;
  }
};

}  // namespace

std::unique_ptr<FolderListing> systemFolderListing() {
  return std::make_unique<PosixFolderListing>();
}

}  // namespace brakvell
