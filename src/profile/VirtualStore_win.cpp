// The folders Windows virtualizes, as the system names them (known folders), and the
// VirtualStore folder in the user's local application data.
#include "profile/VirtualStore.h"

#include "profile/SystemPath.h"

#include <QDir>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace brakvell {

namespace {

QString knownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  QString found;
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path)))
    found = QString::fromWCharArray(path);
  CoTaskMemFree(path);
  return found;
}

bool within(const QString& path, const QString& folder) {
  if (folder.isEmpty()) return false;
  if (path.compare(folder, Qt::CaseInsensitive) == 0) return true;
  const QString prefix = folder.endsWith(u'\\') ? folder : folder + u'\\';
  return path.startsWith(prefix, Qt::CaseInsensitive);
}

}  // namespace

std::optional<VirtualStoreFolder> virtualStoreOf(const QString& folder) {
  const QString resolved = resolvedSystemPath(folder);
  // Only a local drive's folders are virtualized (and only theirs have a path without it).
  if (resolved.size() < 3 || resolved[1] != u':' || resolved[2] != u'\\') return std::nullopt;
  bool virtualized = false;
  for (const KNOWNFOLDERID& id :
       {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86, FOLDERID_Windows, FOLDERID_ProgramData})
    virtualized = virtualized || within(resolved, resolvedSystemPath(knownFolder(id)));
  const QString localData = knownFolder(FOLDERID_LocalAppData);
  if (!virtualized || localData.isEmpty()) return std::nullopt;
  return VirtualStoreFolder{resolved, QDir::toNativeSeparators(localData) +
                                          QLatin1String("\\VirtualStore") + resolved.mid(2)};
}

}  // namespace brakvell
