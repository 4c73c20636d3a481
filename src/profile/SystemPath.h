// A path as the system resolves it when it opens it, for comparing and entering folders
// however they are spelled. The platform's side is in SystemPath_win.cpp and
// SystemPath_posix.cpp.
#pragma once

#include <QString>

namespace brakvell {

// On Windows: long names for 8.3 short ones, links and junctions followed, the letter case
// of the disk, and a path of Wine's own spelling (\\?\unix\...) on the drive that reaches
// it; native separators, no trailing one but a drive root's. On Linux: the canonical path.
// Empty when nothing is there.
QString resolvedSystemPath(const QString& path);

}  // namespace brakvell
