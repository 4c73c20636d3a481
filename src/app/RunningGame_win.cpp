// The processes on Windows: each one's image, as the system names it.
#include "app/RunningGame.h"

#include <QFileInfo>

#include <windows.h>

#include <tlhelp32.h>

#include <vector>

namespace brakvell {

namespace {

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

// The path with its links resolved; one that cannot be resolved stays as it is.
QString resolved(const QString& path) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  return canonical.isEmpty() ? path : canonical;
}

}  // namespace

bool gameIsRunning(const QString& gameFolder, qint64 editor) {
  const QString folder = resolved(gameFolder);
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

}  // namespace brakvell
