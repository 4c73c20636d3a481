// The profile layer's access to files: one read of a file and what a reaction must know of
// the file, the file's identity, and its durable replacement. The platform's side is in
// ProfileFile_win.cpp and ProfileFile_posix.cpp.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFileInfo>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace brakvell {

// The largest profile file read or written. The game's settings file holds some 14 kB, a
// career's files under a kilobyte per patrol (at most 100); a file hundreds of times larger
// is no profile file (a disk image, a sparse file), and reading it whole could exhaust the
// memory before a key is found. At the bound, a file and its index take at most some
// hundreds of megabytes.
inline constexpr qint64 kMaxProfileFileSize = qint64(64) << 20;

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
  bool busy = false;  // another program held it all the while

  // What a read finds: a folder, or a file that is there but cannot be read for `error`,
  // or one larger than kMaxProfileFileSize, or one that another program holds.
  static FileRead folder();
  static FileRead unreadable(const QString& error, bool permissionDenied);
  static FileRead tooLarge();
  static FileRead held();
};

// Why a file that another program holds could not be read or written.
QString inUseReason();

// Reads the file at `path` (already resolved) in one go. A file that can be opened but not
// read to its end is unreadable, never read in part. Anything that is not a plain file (a
// FIFO, a device) and a file larger than kMaxProfileFileSize are refused before they are
// opened for reading. The open shares everything (reading, writing, deletion), as Windows'
// own profile functions do, and is tried again while another program holds the file.
FileRead readProfileFile(const QString& path);

// Reads the file at `path` as readProfileFile() does, but compares its bytes with `expected`
// as they come, in chunks through one buffer, instead of keeping them: a file of megabytes
// needs no second copy in memory to tell whether it is still as read. The result is the
// read's kind, failure and key, without bytes; `same` is set when the kind is Read and the
// bytes are `expected`.
FileRead compareProfileFile(const QString& path, QByteArrayView expected, bool* same);

// The key under which one file's edits are gathered: equal for every spelling and link
// that reaches the same existing file.
QString profileFileKey(const QString& resolved);

// True when `resolved` names an existing plain file: not a folder, and on Windows neither
// hidden nor a system file.
bool isPlainFileAt(const QString& resolved);

// True when `resolved` names an existing file, hidden, system or read-only alike; false for
// a folder.
bool fileExistsAt(const QString& resolved);

// True when `path` itself is a link, which is not followed: a symbolic link, or on Windows
// any reparse point (a junction, a mount point, a symbolic link).
bool isLinkAt(const QString& path);

// Why no file can be written at `path`, or empty.
QString whyUnwritable(const QString& path);

// Why a file could not be read or written.
struct FileFailure {
  QString reason;
  bool permissionDenied = false;
  bool inPlace = false;  // the new bytes did replace the file, but may not survive a power loss
  bool busy = false;     // another program held the file all the while
  bool changed = false;  // another program changed the file since it was read: not replaced
};

// Removes the file at `path`, tried again while another program holds it. True when
// nothing is left there.
bool removeProfileFile(const QString& path);
// Moves the file `from` over `to` (a temporary file of the program's in place), as a
// replacement does, tried again while another program holds either. True when it is there.
bool moveIntoPlace(const QString& from, const QString& to);
// Removes the empty folder at `path`, tried again while another program holds it.
bool removeFolder(const QString& path);
// Makes the folder `path` and any missing parents. Tried twice: Qt's mkpath on Windows fails
// as a whole when another process makes a missing parent between two of its own steps.
bool makeFolders(const QString& path);

// Removes the program's own temporary files of `file` that a failure left in its folder
// (`<name>.XXXXXXXX.tmp`, letter case aside), one try each; a file still held stays for a
// later try. The first replacement of each file in a run does so too.
void removeLeftoverTemporaryFiles(const QString& file);
// True when `temporary` is named as the program names a temporary file of `file` in its
// folder (as removeLeftoverTemporaryFiles() finds them).
bool isOwnTemporaryOf(const QString& temporary, const QString& file);

// What a replacement may put its bytes over: the file as it was read (`missing`: nothing
// was there). Empty when it still is, else why not (the game saved it meanwhile, or it is
// held or cannot be read now).
struct AsRead {
  bool missing = false;
  QByteArray bytes;
};
std::optional<FileFailure> changedSince(const QString& path, const AsRead& asRead);

// Called with the path a replacement puts in place each time the bytes of its temporary
// file are synced to the disk (a test seam); empty: nothing is called.
void setDataSyncObserver(std::function<void(const QString& target)> observer);
// Tells the observer (ProfileFile_*.cpp, after each sync of a file's data).
void dataSynced(const QString& target);

// True when `path` lies in a folder that Windows Security's controlled folder access can
// keep unknown programs from writing (the documents folder); false on other systems.
bool inControlledFolder(const QString& path);

// Syncs the entries of `folder` to disk, after a file in it was replaced or made: until then
// a power loss can bring back the old file, or none. Empty on success, else why it failed.
// (On Windows the replacement itself is written through, and this does nothing.)
QString syncFolder(const QString& folder);

// A replacement of (or a new) file at a path: prepare() puts the bytes in a temporary file
// in the same folder, on the disk, and only finish() puts them in place, so that the new
// bytes survive a power loss. Preparing every file of a reaction before finishing any keeps
// a reaction's writes whole; a replacement that is never finished leaves the file as it was.
class FileReplacement {
 public:
  FileReplacement();
  FileReplacement(FileReplacement&&) noexcept;
  FileReplacement& operator=(FileReplacement&&) noexcept;
  ~FileReplacement();

  // Bytes beyond kMaxProfileFileSize are refused: no read would take them back.
  std::optional<FileFailure> prepare(const QString& path, const QByteArray& bytes);
  // putInPlace(), then the folder's sync. `syncFolder` stands for syncFolder(): a test seam
  // can wrap it or make it fail.
  std::optional<FileFailure> finish(const std::function<QString(const QString&)>& syncFolder);
  // Moves the prepared file in place, without syncing its folder (the caller syncs each
  // folder once, after its last file). `check`, when given, runs right before the move, on
  // each try: a failure it returns stops the replacement, the file left as it is. A file
  // that another program holds is tried again for a while (BusyRetry.h), with the
  // temporary file kept; it is never written in place instead.
  std::optional<FileFailure> putInPlace(
      const std::function<std::optional<FileFailure>()>& check = {});

  // After a successful prepare(): the temporary file that holds the bytes, the file it is
  // to replace (a link's target) and that file's folder, each an absolute path.
  QString temporaryPath() const;
  QString target() const;
  QString folder() const;
  // Syncs `folder` after files were put in place in it (putInPlace()), through `syncFolder`;
  // nothing on Windows, where each move is written through.
  static std::optional<FileFailure> syncPlacedFolder(
      const QString& folder, const std::function<QString(const QString&)>& syncFolder);
  // The file a replacement of `path` puts in place, absolute.
  static QString targetOf(const QString& path) { return finalFile(path).absoluteFilePath(); }

 private:
  struct Impl;  // the platform's
  // The file a replacement of `path` puts in place: a link's target, so that a link keeps
  // being one.
  static QFileInfo finalFile(const QString& path);
  // True when a write to `path` is refused for want of permission.
  static bool permissionDeniedAt(const QString& path, int savedErrno);
  // The platform's part of prepare(), for bytes within the size bound.
  std::optional<FileFailure> start(const QString& path, const QByteArray& bytes);

  std::unique_ptr<Impl> d;
};

// One replacement, prepared and finished.
std::optional<FileFailure> replaceFile(const QString& path, const QByteArray& bytes,
                                       const std::function<QString(const QString&)>& syncFolder);

}  // namespace brakvell
