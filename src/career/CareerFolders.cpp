#include "career/CareerFolders.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "profile/ProfilePath.h"

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace brakvell {

namespace {

#ifdef Q_OS_WIN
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
      if (name != u"." && name != u".." && countsAsCareerFolder(entry.dwFileAttributes))
        names.append(name);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return names;
  }
};
#else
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
#endif

}  // namespace

std::unique_ptr<FolderListing> systemFolderListing() {
#ifdef Q_OS_WIN
  return std::make_unique<WindowsFolderListing>();
#else
  return std::make_unique<PosixFolderListing>();
#endif
}

bool countsAsCareerFolder(quint32 attributes) {
  return (attributes & kAttributeDirectory) &&
         !(attributes & (kAttributeHidden | kAttributeSystem));
}

QString careersRootOf(const QString& documentsFolder) {
  return documentsFolder + QStringLiteral("\\SH3\\data\\cfg\\Careers\\");
}

QString existingFolder(const QString& path) {
  const QString resolved = resolveProfilePath(path);
  return QFileInfo(resolved).isDir() ? resolved : QString();
}

bool listsBefore(const QString& a, const QString& b) {
  const qsizetype common = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < common; ++i) {
    const char16_t upperA = a[i].toUpper().unicode();
    const char16_t upperB = b[i].toUpper().unicode();
    if (upperA != upperB) return upperA < upperB;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;  // names that differ only in case: a fixed order all the same
}

QStringList careerFolderNames(const QString& careersRoot, const FolderListing& listing) {
  QStringList names = listing.careerFolders(careersRoot);
  std::sort(names.begin(), names.end(), listsBefore);
  return names;
}

}  // namespace brakvell
