// Path matching of the program's profile files: both separators, letter case ignored.
#pragma once

#include <QString>

namespace brakvell {

// The absolute path `spelled` names. `/` and `\` both separate parts; relative paths start
// at the current working directory. On a case-sensitive file system each part that does
// not exist as spelled is matched without regard to case among its folder's entries (the
// first match in byte order); from the first part with no match on, parts stay as spelled.
QString resolveProfilePath(const QString& spelled);

// The key under which one file's edits are gathered: equal for every spelling and link
// that reaches the same existing file.
QString profileFileKey(const QString& resolved);

}  // namespace brakvell
