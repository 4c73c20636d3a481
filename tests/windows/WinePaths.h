// Paths as Wine spells them on both sides, and the Unix commands Wine runs, for the tests
// under Wine.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <windows.h>

#include <string>
#include <vector>

namespace brakvell::test {

inline const wchar_t* wide(const QString& text) {
  return reinterpret_cast<const wchar_t*>(text.utf16());
}

template <class Function>
inline Function wineExport(const wchar_t* module, const char* name) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(module), name)));
}

// The Unix path Wine gives a Windows path.
inline QString unixPathOf(const QString& path) {
  using UnixFileName = char*(CDECL*)(const WCHAR*);
  const auto toUnix = wineExport<UnixFileName>(L"kernel32.dll", "wine_get_unix_file_name");
  if (!toUnix) return {};
  char* unixPath = toUnix(wide(QDir::toNativeSeparators(path)));
  if (!unixPath) return {};
  const QString converted = QString::fromUtf8(unixPath);
  HeapFree(GetProcessHeap(), 0, unixPath);
  return converted;
}

// Wine's spelling of a Unix path on the Windows side.
inline QString wineSpelling(const QString& unixPath) {
  return "\\\\?\\unix" + QString(unixPath).replace('/', '\\');
}

inline QString shortPathOf(const QString& path) {
  std::wstring shortName(MAX_PATH, L'\0');
  shortName.resize(
      GetShortPathNameW(wide(QDir::toNativeSeparators(path)), shortName.data(), MAX_PATH));
  return QString::fromStdWString(shortName);
}

// Runs a Unix command as Wine offers it; with `wait`, until it ends.
inline bool runUnix(const QStringList& command, bool wait) {
  using Spawn = LONG(CDECL*)(char* const argv[], int wait);
  const auto spawn = wineExport<Spawn>(L"ntdll.dll", "__wine_unix_spawnvp");
  if (!spawn) return false;
  std::vector<QByteArray> bytes;
  for (const QString& part : command) bytes.push_back(part.toUtf8());
  std::vector<char*> argv;
  for (QByteArray& part : bytes) argv.push_back(part.data());
  argv.push_back(nullptr);
  return spawn(argv.data(), wait ? 1 : 0) == 0;
}

}  // namespace brakvell::test
