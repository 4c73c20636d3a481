// The folders Windows virtualizes, as the system names them (known folders), and the
// VirtualStore folder in the user's local application data.
#include "profile/VirtualStore.h"

#include <QDir>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <string>

namespace brakvell {

namespace {

const wchar_t* wide(const QString& text) { return reinterpret_cast<const wchar_t*>(text.utf16()); }

QString knownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  QString found;
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path)))
    found = QString::fromWCharArray(path);
  CoTaskMemFree(path);
  return found;
}

// `path` as the system resolves it when it opens it: long names for short ones, links and
// junctions followed, the letter case of the disk; empty when it cannot be opened.
QString resolvedFolder(const QString& path) {
  if (path.isEmpty()) return {};
  const QString native = QDir::toNativeSeparators(QDir::cleanPath(QDir(path).absolutePath()));
  const HANDLE handle = CreateFileW(wide(native), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {};
  std::wstring buffer(MAX_PATH, L'\0');
  DWORD size = GetFinalPathNameByHandleW(handle, buffer.data(), DWORD(buffer.size()),
                                         FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (size >= buffer.size()) {
    buffer.resize(size);
    size = GetFinalPathNameByHandleW(handle, buffer.data(), DWORD(buffer.size()),
                                     FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  }
  CloseHandle(handle);
  if (size == 0 || size >= buffer.size()) return {};
  QString resolved = QString::fromWCharArray(buffer.data(), qsizetype(size));
  if (resolved.startsWith(QLatin1String("\\\\?\\UNC\\")))
    resolved = QLatin1String("\\\\") + resolved.mid(8);
  else if (resolved.startsWith(QLatin1String("\\\\?\\")))
    resolved = resolved.mid(4);
  while (resolved.size() > 3 && resolved.endsWith(u'\\')) resolved.chop(1);
  return resolved;
}

bool within(const QString& path, const QString& folder) {
  if (folder.isEmpty()) return false;
  if (path.compare(folder, Qt::CaseInsensitive) == 0) return true;
  const QString prefix = folder.endsWith(u'\\') ? folder : folder + u'\\';
  return path.startsWith(prefix, Qt::CaseInsensitive);
}

}  // namespace

std::optional<VirtualStoreFolder> virtualStoreOf(const QString& folder) {
  const QString resolved = resolvedFolder(folder);
  // Only a local drive's folders are virtualized (and only theirs have a path without it).
  if (resolved.size() < 3 || resolved[1] != u':' || resolved[2] != u'\\') return std::nullopt;
  bool virtualized = false;
  for (const KNOWNFOLDERID& id :
       {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86, FOLDERID_Windows, FOLDERID_ProgramData})
    virtualized = virtualized || within(resolved, resolvedFolder(knownFolder(id)));
  const QString localData = knownFolder(FOLDERID_LocalAppData);
  if (!virtualized || localData.isEmpty()) return std::nullopt;
  return VirtualStoreFolder{resolved, QDir::toNativeSeparators(localData) +
                                          QLatin1String("\\VirtualStore") + resolved.mid(2)};
}

}  // namespace brakvell
