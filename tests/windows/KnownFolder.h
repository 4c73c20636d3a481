// A folder the shell knows by id, as the shell spells it (native separators); empty when it
// has none.
#pragma once

#include <QString>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace brakvell::test {

inline QString knownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  QString found;
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) found = QString::fromWCharArray(path);
  CoTaskMemFree(path);
  return found;
}

}  // namespace brakvell::test
