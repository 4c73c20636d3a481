// Career folders on POSIX systems: directories that are not links, not hidden and writable by
// their owner.
#include "career/CareerFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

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

qint64 folderChangeTime(const QString& folder) {
  struct stat status {};
  if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
    return -1;
  return qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

}  // namespace brakvell
