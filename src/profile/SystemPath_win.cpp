// The system's own resolution: the path of an open handle.
#include "profile/SystemPath.h"

#include <QDir>

#include <windows.h>

#include <string>

namespace brakvell {

namespace {

bool isLongPrefixed(const QString& path) {
  return path.startsWith(QLatin1String("\\\\?\\")) || path.startsWith(QLatin1String("//?/"));
}

}  // namespace

QString resolvedSystemPath(const QString& path) {
  if (path.isEmpty()) return {};
  // Qt takes a \\?\ path for a network share's: the system gets it as it is.
  const QString native = isLongPrefixed(path)
                             ? QString(path).replace(u'/', u'\\')
                             : QDir::toNativeSeparators(QDir::cleanPath(QDir(path).absolutePath()));
  const HANDLE handle =
      CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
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
  // Plain spellings where there are any: a drive's path, a share's.
  if (resolved.startsWith(QLatin1String("\\\\?\\UNC\\")))
    resolved = QLatin1String("\\\\") + resolved.mid(8);
  else if (resolved.size() >= 6 && resolved.startsWith(QLatin1String("\\\\?\\")) &&
           resolved[5] == u':')
    resolved = resolved.mid(4);
  while (resolved.size() > 3 && resolved.endsWith(u'\\')) resolved.chop(1);
  return resolved;
}

}  // namespace brakvell
