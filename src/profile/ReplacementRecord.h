// The record of files replaced together (a career's pair), kept durably while they are put in
// place, so that a crash between two replacements cannot leave one file new and one old:
// whatever a record left behind names is put in place at the next start, or dropped.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace brakvell {

// One file of a record: its temporary file, complete and synced when the record was written.
struct RecordedReplacement {
  QString target;     // the file replaced (a link's target), absolute
  QString temporary;  // beside it, named as the program names its temporary files
  QByteArray newHash;
  std::optional<QByteArray> oldHash;  // none: the file was not there
};

// A record's bytes, and the entries read back from them (none when they are not a record).
QByteArray recordBytes(const std::vector<RecordedReplacement>& entries);
std::vector<RecordedReplacement> parseRecord(const QByteArray& bytes);

// The hash a record keeps of a file's bytes: XXH3's 128 bits in hex (32 digits), the same on
// every platform, build and version.
QByteArray recordHash(const QByteArray& bytes);
// True when `bytes` have the hash `recorded`: recordHash()'s, or the SHA-1 (40 hex digits) that
// the records of earlier versions keep, so that a pair a crash left under one is still completed.
bool hasRecordHash(const QByteArray& bytes, const QByteArray& recorded);

// What was found of a replacement a record names.
enum class LeftReplacement {
  None,        // no record
  Completed,   // every temporary file was complete: all are in place
  RolledBack,  // not all could be: none is put in place, the temporary files are gone
  Left,        // a file another program held stopped either: the record stays for later
};

// Completes or rolls back what the record at `record` names, then removes it, and removes
// the program's temporary files of `files` (the files the record may name) that are left;
// without a record, nothing (a temporary file left goes at the file's next replacement).
// Only a record whose files are all among `files`, each file holding its old or its new
// bytes, is completed: a file that holds anything else (the game saved it since) is left as
// it is. `syncFolder` syncs each folder once after its files are put in place.
LeftReplacement completeLeftReplacement(const QString& record, const QStringList& files,
                                        const std::function<QString(const QString&)>& syncFolder);

}  // namespace brakvell
