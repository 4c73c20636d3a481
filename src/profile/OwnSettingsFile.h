// The program's own settings file (Qt's QSettings: the language, the last game folder), as
// the profile layer judges it before Qt reads it: Qt reads such a file whole, with no bound,
// and blocks on a FIFO.
#pragma once

#include <QString>

namespace brakvell {

// The largest settings file read. The program's own holds two short keys.
inline constexpr qint64 kMaxOwnSettingsFileSize = qint64(64) << 10;

// True when Qt may read the settings file at `path`: nothing is there, or a plain file (or a
// link to one) of at most kMaxOwnSettingsFileSize bytes. A folder, a FIFO, a device or a
// larger file is refused.
bool isReadableOwnSettingsFile(const QString& path);

}  // namespace brakvell
