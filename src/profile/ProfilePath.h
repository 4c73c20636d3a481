// Path matching of the program's profile files: both separators, letter case ignored. The
// platform's side is in ProfilePath_win.cpp and ProfilePath_linux.cpp.
#pragma once

#include "profile/ProfileFile.h"

#include <QString>

#include <utility>

namespace brakvell {

// The path `spelled` names, relative when it is (to the current working directory, looked
// up at each call). `/` and `\` both separate parts. On a case-sensitive file system each
// part that does not exist as spelled is matched without regard to case among its
// folder's entries (the first match in byte order); from the first part with no match on,
// parts stay as spelled.
QString resolveProfilePath(const QString& spelled);

// `spelled` with `/` as its separator: what resolveProfilePath() gives where the path
// exists as spelled.
QString normalizedProfilePath(const QString& spelled);

// A resolved path made absolute and clean, as reported to observers.
QString absoluteProfilePath(const QString& resolved);

// The file `spelled` names, as resolveProfilePath() finds it, and one read of it: where it
// is spelled when it is there (the one look-up that costs nothing beyond the read), else
// where its letter case matches. `foundBefore`, where the same spelling was found earlier
// in another letter case, is read first: while it is there, it still matches, and a file
// that appears later beside it, even one spelled exactly as asked, does not displace it.
std::pair<QString, FileRead> readSpelledProfileFile(const QString& spelled,
                                                    const QString& foundBefore = {});

}  // namespace brakvell
