// One read of a profile file: its bytes and what a reaction must know of the file; and the
// sync that makes a replaced file's new name survive a power loss.
#pragma once

#include <QByteArray>
#include <QString>

namespace brakvell {

struct FileRead {
  enum class Kind {
    Missing,     // nothing there
    Folder,      // a folder where the file should be
    Read,        // `bytes` hold the whole file
    Unreadable,  // a file is there, but it could not be read whole
  };
  Kind kind = Kind::Missing;
  QByteArray bytes;
  QString key;    // after a read: the file's identity, as profileFileKey() gives it
  QString error;  // why the file could not be read
  bool permissionDenied = false;
};

// Reads the file at `path` (already resolved) in one go. A file that can be opened but not
// read to its end is unreadable, never read in part.
FileRead readProfileFile(const QString& path);

// Syncs the entries of `folder` to disk, after a file in it was replaced or made: until then
// a power loss can bring back the old file, or none. Empty on success, else why it failed.
// (On Windows the replacement itself is written through, and this does nothing.)
QString syncFolder(const QString& folder);

}  // namespace brakvell
