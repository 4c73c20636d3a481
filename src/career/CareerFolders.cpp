#include "career/CareerFolders.h"

#include <QFileInfo>

#include <algorithm>

#include "app/GameFiles.h"
#include "profile/ProfilePath.h"

namespace brakvell {

bool countsAsCareerFolder(quint32 attributes) {
  return (attributes & kAttributeDirectory) &&
         !(attributes & (kAttributeHidden | kAttributeSystem));
}

bool windowsOpensAsItself(const QString& name) {
  if (name.endsWith(u'.') || name.endsWith(u' ')) return false;
  // The device is named by what comes before the first dot, spaces before the dot dropped.
  QStringView device = QStringView(name).left(name.indexOf(u'.'));
  while (device.endsWith(u' ')) device.chop(1);
  for (const char16_t* reserved : {u"CON", u"PRN", u"AUX", u"NUL"})
    if (device.compare(QStringView(reserved), Qt::CaseInsensitive) == 0) return false;
  // Windows counts the superscript digits one to three among the port numbers as well.
  const bool port = device.size() == 4 &&
                    (device.startsWith(u"COM", Qt::CaseInsensitive) ||
                     device.startsWith(u"LPT", Qt::CaseInsensitive)) &&
                    QStringView(u"123456789\u00B9\u00B2\u00B3").contains(device.back());
  return !port;
}

QString careersRootOf(const QString& documentsFolder) {
  return documentsFolder + kCareersInDocuments;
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
