// The documents folder on Windows: the user's own. Under Wine, as for a Steam shortcut that
// Proton runs in a prefix of its own, the one of the prefix that holds the game's careers,
// found by the rules of the POSIX program on the Unix side and reached through drive Z:.
#include "career/DocumentsFolder.h"

#include <QDir>
#include <QFileInfo>

#include "app/Wine.h"
#include "career/CareerFolders.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace brakvell {

namespace {

// Wine's path conversions; their results are the caller's to free with HeapFree.
using UnixFileName = char*(CDECL*)(const WCHAR*);
using DosFileName = WCHAR*(CDECL*)(const char*);

template <class Function>
Function wineExport(const char* name) {
  const HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
  return kernel32
             ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(kernel32, name)))
             : nullptr;
}

// The Unix path of an existing file or folder; empty when Wine gives none.
QString unixPathOf(const QString& path) {
  const auto toUnix = wineExport<UnixFileName>("wine_get_unix_file_name");
  if (!toUnix) return {};
  const QString native = QDir::toNativeSeparators(path);
  char* unixPath = toUnix(reinterpret_cast<const WCHAR*>(native.utf16()));
  if (!unixPath) return {};
  const QString converted = QString::fromUtf8(unixPath);
  HeapFree(GetProcessHeap(), 0, unixPath);
  return converted;
}

// A Unix path as this program reaches it: on drive Z:, which maps to the root in every prefix,
// so that every folder above it is reachable as well; where Z: is some other folder, as Wine
// names it. Empty for a path that is not absolute.
QString windowsPathOf(const QString& unixPath) {
  if (!unixPath.startsWith(u'/')) return {};
  if (unixPathOf(QStringLiteral("Z:\\")) == u"/") return QStringLiteral("Z:") + unixPath;
  const auto toDos = wineExport<DosFileName>("wine_get_dos_file_name");
  if (!toDos) return {};
  WCHAR* dosPath = toDos(unixPath.toUtf8().constData());
  if (!dosPath) return {};
  const QString converted = QDir::fromNativeSeparators(QString::fromWCharArray(dosPath));
  HeapFree(GetProcessHeap(), 0, dosPath);
  return converted;
}

// The Unix user first, as the POSIX program takes it; a Proton prefix's "steamuser" is tried
// after it anyway.
QString userName() {
  const QString unixUser = qEnvironmentVariable("USER");
  return unixUser.isEmpty() ? qEnvironmentVariable("USERNAME") : unixUser;
}

// Under Wine, the documents folder of another prefix when that one holds the careers; empty
// for this program's own prefix, whose documents folder the shell gives by its own path.
// `lookedIn` gets the prefixes tried.
QString otherPrefixDocuments(QStringList* lookedIn) {
  const QString gameFolder = windowsPathOf(unixPathOf(QDir::currentPath()));
  if (gameFolder.isEmpty()) return {};
  const QString ownPrefix = windowsPathOf(qEnvironmentVariable("WINEPREFIX"));
  const WineSetting setting{gameFolder, {}, userName(), ownPrefix};
  QStringList tried;
  const QString found = wineDocumentsFolder(setting, &tried);
  for (const QString& prefix : tried) lookedIn->append(QDir::toNativeSeparators(prefix));
  if (found.isEmpty() || existingFolder(careersRootOf(found)).isEmpty()) return {};
  if (!ownPrefix.isEmpty() &&
      found.startsWith(QDir::cleanPath(QFileInfo(ownPrefix).absoluteFilePath()) + u'/'))
    return {};
  return QDir::toNativeSeparators(found);
}

class WindowsDocumentsFolder : public DocumentsFolder {
 public:
  QString path() const override {
    prefixes_.clear();
    if (runsUnderWine())
      if (const QString other = otherPrefixDocuments(&prefixes_); !other.isEmpty()) return other;
    return standardDocumentsFolder();
  }
  QStringList prefixesLookedIn() const override { return prefixes_; }

 private:
  mutable QStringList prefixes_;
};

}  // namespace

std::unique_ptr<DocumentsFolder> systemDocumentsFolder() {
  return std::make_unique<WindowsDocumentsFolder>();
}

}  // namespace brakvell
