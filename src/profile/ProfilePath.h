// Path matching of the program's profile files: both separators, letter case ignored.
#pragma once

#include <QString>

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

// The key under which one file's edits are gathered: equal for every spelling and link
// that reaches the same existing file.
QString profileFileKey(const QString& resolved);

#ifndef Q_OS_WIN
// resolveProfilePath() for a `normalized` path known not to exist as spelled.
QString matchedProfilePath(const QString& normalized);

// The key of an existing file known by its device and inode.
QString inodeFileKey(quint64 device, quint64 inode);
#endif

}  // namespace brakvell
