// Career folders on Windows: listed with their attributes, hidden and system ones left out,
// and those whose names Windows would take for another file or a device.
#include "career/CareerFolders.h"

#include <QDir>

#include "profile/ProfilePath.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace brakvell {

namespace {

class WindowsFolderListing : public FolderListing {
 public:
  QStringList careerFolders(const QString& folder) const override {
    // One walk gives every name with its attributes, hidden and system entries included,
    // which countsAsCareerFolder() then leaves out.
    QString pattern = QDir::toNativeSeparators(resolveProfilePath(folder));
    if (!pattern.endsWith(u'\\')) pattern += u'\\';
    pattern += u'*';
    WIN32_FIND_DATAW entry;
    const HANDLE find =
        FindFirstFileExW(reinterpret_cast<const wchar_t*>(pattern.utf16()), FindExInfoBasic, &entry,
                         FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE) return {};
    QStringList names;
    do {
      const QString name = QString::fromWCharArray(entry.cFileName);
      if (name != u"." && name != u".." && countsAsCareerFolder(entry.dwFileAttributes) &&
          windowsOpensAsItself(name))
        names.append(name);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return names;
  }
};

}  // namespace

std::unique_ptr<FolderListing> systemFolderListing() {
  return std::make_unique<WindowsFolderListing>();
}

qint64 folderChangeTime(const QString& folder) {
  const QString native = QDir::toNativeSeparators(resolveProfilePath(folder));
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(reinterpret_cast<const wchar_t*>(native.utf16()), GetFileExInfoStandard,
                            &data) ||
      !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return -1;
  return qint64((quint64(data.ftLastWriteTime.dwHighDateTime) << 32) |
                data.ftLastWriteTime.dwLowDateTime);
}

}  // namespace brakvell
