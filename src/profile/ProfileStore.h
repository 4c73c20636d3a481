// Reads and writes single keys of profile files, one edit of each file per reaction.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "profile/ProfileFile.h"
#include "profile/ReplacementRecord.h"

namespace brakvell {

// A write that did not reach the disk, or that was refused before it could.
struct WriteFailure {
  QString file;    // the path as the caller spelled it
  QString reason;  // human-readable, English
  bool permissionDenied = false;
  bool busy = false;        // another program held the file all the while
  bool notPutBack = false;  // a file of the reaction that kept its new bytes, the pair torn
  // Another program (the game) changed the file since it was read: nothing was put over it.
  bool changedMeanwhile = false;
};

// Why writeFiles() failed: the write that failed, and any file that could not get its
// earlier bytes back after it (none, unless the disk failed twice).
struct FilesWriteFailure {
  WriteFailure write;
  QStringList notPutBack;  // as the caller spelled them
};

// A key whose value a committed write changed, and the value the file now holds.
struct KeyChange {
  QString section;
  QString key;
  QString value;
};

// A whole file's new bytes.
struct WholeFile {
  QString path;
  QByteArray bytes;
};

// The program's access to profile files.
//
// Outside a reaction every call is a complete operation: a read reads the file, a write
// reads it and replaces it atomically. Inside a reaction (beginReaction/endReaction,
// nested freely) each file is read once at its first access, later reads see the
// reaction's own earlier writes, and all writes to one file land in one atomic
// replacement when the outermost reaction ends. Different spellings of one file
// ("./data/Cfg/basic.cfg", ".\data\cfg\basic.cfg") share one edit.
class ProfileStore {
 public:
  ProfileStore();
  ~ProfileStore();
  ProfileStore(const ProfileStore&) = delete;
  ProfileStore& operator=(const ProfileStore&) = delete;

  // The value of `key` in `section` of `file`; empty for a missing file, section or key.
  QString readValue(const QString& section, const QString& key, const QString& file);
  // True when readValue would return a value that is not empty (without decoding it).
  bool holdsValue(const QString& section, const QString& key, const QString& file);
  // How many of `sections` (names that differ), from the first, hold a value for `key` as
  // holdsValue() finds it: the count up to the first that does not. One walk through the
  // file when they come in it in their order.
  qsizetype leadingValues(const QStringList& sections, const QString& key, const QString& file);
  // True when `file` holds a section named `section`, found as the reads find it.
  bool holdsSection(const QString& section, const QString& file);
  // The values of several keys of one section, each as readValue reads it, in their order.
  QStringList readValues(const QString& section, const QStringList& keys, const QString& file);
  // The keys of `section` in `file` that readValue reads as not empty, each once, in file
  // order: each key's name as the file spells it, and its value as readValue reads it. For
  // a caller that would otherwise look up many keys the section mostly lacks. With a
  // `namePrefix`, only the keys whose names start with it (letter case aside).
  QList<std::pair<QString, QString>> heldValues(const QString& section, const QString& file,
                                                const QString& namePrefix = {});

  // Sets one key, creating key, section or file as needed. Returns false when the write
  // is refused (line break or NUL, a character code page 936 cannot hold, a UTF-16
  // file, a file that cannot be read, a missing folder or a folder in the way) or,
  // outside a reaction, when the replacement failed. Every failure is also kept for
  // endReaction()/takeFailures().
  bool writeValue(const QString& section, const QString& key, const QString& value,
                  const QString& file);

  // For a reaction that writes only keys the file already holds: false when the file is
  // there but cannot be read, which is then kept as a failed write, as a write would be.
  bool requireReadable(const QString& file);

  // Why `file` cannot be read although something is there (a file that cannot be read, or
  // a folder in its place), or empty: for a caller that must tell such a file from a
  // missing one, which reads as empty too. Inside a reaction, later reads share its read.
  QString whyUnreadable(const QString& file);

  // True when `path` names an existing plain file (not a folder; on Windows neither
  // hidden nor a system file, unless it is read at its copy), with the same path matching
  // as every other access.
  bool isPlainFile(const QString& path) const;
  // True when `path` names an existing file whatever its attributes (hidden, system or
  // read-only alike), not a folder; matched as isPlainFile() matches.
  bool fileExists(const QString& path) const;
  // `path` as a message names it to the player: the file every access opens (its copy where
  // it has one), absolute, with the platform's separators and the letter case on disk; a file
  // not there yet in its folder as found on disk.
  QString shownPath(const QString& path) const;

  // Byte copy of `from` over `to`, atomically; pending writes to either are committed
  // first. Returns false (and records nothing) when it failed; `to` is then unchanged,
  // unless only the sync of its folder failed. `busy` tells a file that another program
  // held all the while.
  bool copyFile(const QString& from, const QString& to, QString* reason = nullptr,
                bool* busy = nullptr);

  // The whole of `file` as the reads of its keys take it: its bytes, or why there are none
  // (nothing there, a folder, a file that cannot be read or is beyond the size bound).
  // Inside a reaction, later reads share its read.
  FileRead readFile(const QString& file);

  // Writes each file's bytes as its whole, all of them or none, each in one atomic
  // replacement: every replacement is prepared before the first is put in place, and when
  // one cannot be put in place, the files replaced before it get their earlier bytes back
  // (a file that was not there is removed again). A file that is there but cannot be read
  // is not written, for its bytes could not be put back. Pending writes are committed
  // first. Returns nothing on success; records nothing. With a `record` path, the files are
  // replaced as one unit that a crash cannot tear (commitTogether()).
  std::optional<FilesWriteFailure> writeFiles(const std::vector<WholeFile>& files,
                                              const QString& record = {});

  // Writes `bytes` as the whole of `path`, atomically: a copy, or a small file of the
  // program's own, not a profile edit. Returns false (and records nothing) when it failed;
  // `path` is then unchanged, unless only the sync of its folder failed.
  bool writeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr,
                 bool* busy = nullptr);

  // Removes the program's temporary files of `file` that a failure left beside it, where
  // it is read and written (ProfileFile.h).
  void removeLeftovers(const QString& file);

  // Reads and writes each file of the working directory (a relative path) as a program that
  // Windows virtualizes finds it (VirtualStore.h): at its copy in `copies` where one exists,
  // else in the working directory. A copy that makes a new file puts it beside its source,
  // as the source is read. Empty (the default): the working directory's files alone.
  void setCopiesFolder(const QString& copies);
  // True when `file` is read and written at its copy.
  bool usesCopy(const QString& file) const;

  // A reaction's files are replaced together: when one cannot be put in place, those
  // replaced before it get their earlier bytes back (a file that was not there goes again)
  // and the rest are not put in place; the failure is kept, and any file that kept its new
  // bytes all the same is kept as a failure marked notPutBack.
  void beginReaction();
  // True between beginReaction() and its matching endReaction().
  bool inReaction() const;
  // Ends one level; the outermost level commits. Returns the failures of the whole
  // reaction (empty for inner levels).
  std::vector<WriteFailure> endReaction();
  // Commits pending writes now, inside a reaction; failures are kept for endReaction().
  void commit();
  // Commits pending writes now, as commit() does, the files as one unit that a crash cannot
  // tear: with every new file written and synced, the intent is recorded durably at
  // `record` (a file of the program's own), then the files are put in place, their folder
  // synced once, and the record removed; completeLeftReplacement() finishes what a crash
  // left. Returns false when another program changed one of the files since the reaction
  // read it: then nothing is put over it (nor over any other), later reads read the files
  // afresh, and that failure is not kept (the caller tells the player).
  bool commitTogether(const QString& record);
  // At a start, before the files are used: completes the replacement that the record at
  // `record` names when all its new files are whole (and each of `files` still holds its
  // old or new bytes), else rolls it back, and then removes the program's temporary files of
  // `files` that are left.
  LeftReplacement completeLeftReplacement(const QString& record, const QStringList& files);
  // Failures of operations made outside a reaction, since the last call.
  std::vector<WriteFailure> takeFailures();

  // How many files this store has replaced so far: a reaction that raised it wrote.
  quint64 replacementCount() const;
  // Called with the resolved path each time a file is replaced (a test seam).
  void setReplaceObserver(std::function<void(const QString& resolvedPath)> observer);
  // Called once a reaction's files (or a write outside a reaction) are in place, for each
  // file whose keys changed: the file as first spelled, each key written whose value now
  // differs from the one before, once, and the file's bytes as written. Whole-file writes
  // and copies are not reported.
  void setChangeObserver(
      std::function<void(const QString& file, const std::vector<KeyChange>& changes,
                         const QByteArray& bytes)>
          observer);
  // Replaces the sync of a folder after a file in it was replaced (syncFolder(), which a
  // test seam can wrap or make fail): returns empty, or why the sync failed, which makes
  // the replacement a failed write.
  void setFolderSync(std::function<QString(const QString& folder)> sync);
  // Called at each step of a replacement of files together (a test seam): "written" (every
  // new file synced), "recorded", "in place 1", "in place 2", …, "synced" (the folders).
  void setStepSeam(std::function<void(const QString& step)> seam);

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

}  // namespace brakvell
