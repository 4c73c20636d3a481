// The processes on Windows: each one's image, as the system names it. Under Wine also the
// Unix side's processes, by the Linux rule: a game that runs in another Wine prefix (the
// editor in a prefix of its own, as a Steam shortcut starts it) has another Wine server, and
// only the Unix side lists it.
#include "window/RunningGame.h"

#include <QDir>

#include "app/Wine.h"
#include "profile/SystemPath.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <tlhelp32.h>

#include <vector>

namespace brakvell {

namespace {

const wchar_t* wide(const QString& text) { return reinterpret_cast<const wchar_t*>(text.utf16()); }

// The process's image as a full path, or empty when it may not be asked (another user's
// service, the system's own processes).
QString imageOf(DWORD pid) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) return {};
  std::vector<wchar_t> buffer(32768);
  DWORD size = static_cast<DWORD>(buffer.size());
  const bool named = QueryFullProcessImageNameW(process, 0, buffer.data(), &size);
  CloseHandle(process);
  if (!named) return {};
  return QString::fromWCharArray(buffer.data(), static_cast<qsizetype>(size));
}

// The path as the system resolves it (long names, links); one that cannot be resolved stays
// as it is.
QString resolved(const QString& path) {
  const QString system = resolvedSystemPath(path);
  return system.isEmpty() ? path : system;
}

bool imageRunsIn(const QString& folder, qint64 editor) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return false;
  bool running = false;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (bool more = Process32FirstW(snapshot, &entry); more && !running;
       more = Process32NextW(snapshot, &entry)) {
    if (entry.th32ProcessID == static_cast<DWORD>(editor)) continue;
    const QString image = imageOf(entry.th32ProcessID);
    running = !image.isEmpty() && imageInFolder(resolved(image), folder);
  }
  CloseHandle(snapshot);
  return running;
}

// --- The Unix side under Wine ----------------------------------------------------------------

bool isUnixPath(const QString& path) { return path.startsWith(u'/') && !path.startsWith(u"//"); }

// Wine's name for a Unix path, which reaches it whatever the prefix's drives are.
QString wineName(const QString& unixPath) {
  return QStringLiteral("\\\\?\\unix") + QString(unixPath).replace(u'/', u'\\');
}

QByteArray readUnixFile(const QString& path) {
  const HANDLE file = CreateFileW(wide(wineName(path)), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  // A process's command line or environment; never more than the kernel gives of one.
  constexpr qsizetype kMaxSize = 4 << 20;
  QByteArray bytes;
  char buffer[4096];
  DWORD read = 0;
  while (bytes.size() < kMaxSize && ReadFile(file, buffer, sizeof buffer, &read, nullptr) &&
         read > 0)
    bytes.append(buffer, qsizetype(read));
  CloseHandle(file);
  return bytes;
}

QStringList unixEntries(const QString& folder) {
  QStringList names;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(wide(wineName(folder) + QStringLiteral("\\*")), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const QString name = QString::fromWCharArray(found.cFileName);
    if (name != u"." && name != u"..") names.append(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

// As the game folder is resolved: the system's path, with `/`.
QString canonicalUnixSide(const QString& path) {
  return QDir::fromNativeSeparators(resolvedSystemPath(isUnixPath(path) ? wineName(path) : path));
}

// True when a Unix process, other than those of this program's own Wine prefix (whose
// processes the Windows listing has), runs a program from `folder`.
bool unixProgramRunsUnderWineIn(const QString& folder) {
  const UnixSide side{qEnvironmentVariable("HOME"), readUnixFile, unixEntries, canonicalUnixSide};
  // Wine opens a file in its server, which is of this prefix as this program is.
  const QString ownPrefix = side.canonical(winePrefixOf(QStringLiteral("/proc/self"), side));
  // Without it this program itself would count.
  if (ownPrefix.isEmpty()) return false;
  return unixProgramRunsIn(QDir::fromNativeSeparators(folder), side, [&](const QString& process) {
    return side.canonical(winePrefixOf(process, side)) == ownPrefix;
  });
}

}  // namespace

bool gameIsRunning(const QString& gameFolder, qint64 editor) {
  const QString folder = resolved(gameFolder);
  if (imageRunsIn(folder, editor)) return true;
  return runsUnderWine() && unixProgramRunsUnderWineIn(folder);
}

}  // namespace brakvell
