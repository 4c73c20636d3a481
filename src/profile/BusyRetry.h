// Files that another program holds for a moment (a virus scanner, the search indexer, a sync
// client such as OneDrive, the game): an operation on them is tried again, with growing
// delays, for about two seconds before it counts as failed.
#pragma once

#include <QString>

#include <functional>

namespace brakvell {

// What one try of an operation found.
enum class Try {
  Done,
  Busy,    // another program holds the file: worth another try
  Failed,  // refused for good
};

// The operations that are tried again, as a test seam names them.
enum class FileOperation { Read, Replace, Remove, RemoveFolder, MakeFolder };

// The delays before each try, in milliseconds: some 1.6 s in all.
inline constexpr int kBusyDelays[] = {0, 10, 20, 50, 100, 200, 400, 800};

// Runs `attempt` on `path` until it is done or fails, or the delays run out while it is
// busy. Returns the last try's result.
Try retryWhileBusy(FileOperation operation, const QString& path,
                   const std::function<Try()>& attempt);

// Called with true before the first wait and with false after the last (the window shows
// its wait cursor meanwhile). Empty: nothing is called.
void setBusyWaitHook(std::function<void(bool waiting)> hook);

// Test seams. `busy` is asked before each try: true makes the try busy without running it.
// `sleep` stands for the wait between tries. Empty functions restore the real behaviour.
void setBusySeam(std::function<bool(FileOperation operation, const QString& path)> busy);
void setBusySleep(std::function<void(int milliseconds)> sleep);

// A temporary file of the program's that could not be removed: removed by a later try.
void keepForLaterRemoval(const QString& path);
// One try to remove each such file; those still held stay for the next.
void removeLeftovers();
// One try to remove the file at `path`, as a test seam lets it.
Try removeOnce(const QString& path);

// The platform's single tries (ProfileFile_win.cpp, ProfileFile_posix.cpp): Done when
// nothing is left at `path`.
Try removeFileOnce(const QString& path);
Try removeFolderOnce(const QString& path);

}  // namespace brakvell
