// The copies Windows keeps of a protected folder's files: an old 32-bit program without a
// manifest (the game), started normally, reads and writes the copy of a file in a folder
// under Program Files, the Windows folder or ProgramData wherever one exists. This program
// is never virtualized and must look for the copies itself. The platform's side is in
// VirtualStore_win.cpp and VirtualStore_posix.cpp.
#pragma once

#include <QString>

#include <optional>

namespace brakvell {

struct VirtualStoreFolder {
  QString folder;  // the folder as the system resolves it: long names, links followed
  QString copies;  // where the copies of its files are kept
};

// The copies' folder of `folder` (%LOCALAPPDATA%\VirtualStore\<its path without the
// drive>), with native separators; none when `folder` lies in no folder that Windows
// virtualizes, and always on Linux.
std::optional<VirtualStoreFolder> virtualStoreOf(const QString& folder);

}  // namespace brakvell
