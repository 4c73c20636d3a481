#include "profile/ReplacementRecord.h"

#include "profile/ProfileFile.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QList>

#include <algorithm>

// Header-only: the same code in every build, with nothing to link.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace brakvell {

namespace {

const QByteArray kHeader = "[REPLACEMENT]";
const QByteArray kNone = "none";

constexpr qsizetype kSha1Digits = 40;

// A file as a record's entry finds it: missing, its bytes, or something else.
struct Found {
  bool missing = false;
  std::optional<QByteArray> bytes;  // none: not a file that could be read
};

Found found(const QString& path) {
  const FileRead read = readProfileFile(path);
  if (read.kind == FileRead::Kind::Missing) return {true, std::nullopt};
  if (read.kind != FileRead::Kind::Read) return {};
  return {false, read.bytes};
}

bool holds(const Found& file, const std::optional<QByteArray>& hash) {
  if (!hash) return file.missing;
  return file.bytes && hasRecordHash(*file.bytes, *hash);
}

bool sameFile(const QString& a, const QString& b) { return profileFileKey(a) == profileFileKey(b); }

}  // namespace

QByteArray recordHash(const QByteArray& bytes) {
  // The canonical form is big-endian: the digits do not depend on the machine.
  XXH128_canonical_t canonical;
  XXH128_canonicalFromHash(&canonical, XXH3_128bits(bytes.constData(), size_t(bytes.size())));
  return QByteArray(reinterpret_cast<const char*>(canonical.digest), sizeof canonical.digest)
      .toHex();
}

bool hasRecordHash(const QByteArray& bytes, const QByteArray& recorded) {
  if (recorded.size() == kSha1Digits)
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex() == recorded;
  return recordHash(bytes) == recorded;
}

QByteArray recordBytes(const std::vector<RecordedReplacement>& entries) {
  QByteArray out = kHeader + "\r\nFiles=" + QByteArray::number(qsizetype(entries.size())) + "\r\n";
  for (size_t i = 0; i < entries.size(); ++i) {
    const RecordedReplacement& entry = entries[i];
    const QByteArray n = QByteArray::number(qsizetype(i) + 1);
    out += "Target" + n + "=" + entry.target.toUtf8() + "\r\n";
    out += "Temporary" + n + "=" + entry.temporary.toUtf8() + "\r\n";
    out += "New" + n + "=" + entry.newHash + "\r\n";
    out += "Old" + n + "=" + entry.oldHash.value_or(kNone) + "\r\n";
  }
  return out;
}

std::vector<RecordedReplacement> parseRecord(const QByteArray& bytes) {
  QList<QByteArray> lines = bytes.split('\n');
  for (QByteArray& line : lines)
    if (line.endsWith('\r')) line.chop(1);
  if (lines.isEmpty() || lines.first() != kHeader) return {};
  QHash<QByteArray, QByteArray> values;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype equals = lines[i].indexOf('=');
    if (equals > 0) values.insert(lines[i].left(equals), lines[i].mid(equals + 1));
  }
  bool ok = false;
  const int count = values.value("Files").toInt(&ok);
  if (!ok || count < 1 || count > 16) return {};
  std::vector<RecordedReplacement> entries;
  for (int i = 1; i <= count; ++i) {
    const QByteArray n = QByteArray::number(i);
    const QByteArray target = values.value("Target" + n), temporary = values.value("Temporary" + n),
                     newHash = values.value("New" + n), oldHash = values.value("Old" + n);
    if (target.isEmpty() || temporary.isEmpty() || newHash.isEmpty() || oldHash.isEmpty())
      return {};
    entries.push_back({QString::fromUtf8(target), QString::fromUtf8(temporary), newHash,
                       oldHash == kNone ? std::nullopt : std::optional(oldHash)});
  }
  return entries;
}

LeftReplacement completeLeftReplacement(const QString& record, const QStringList& files,
                                        const std::function<QString(const QString&)>& syncFolder) {
  const auto sweep = [&] {
    for (const QString& file : files) removeLeftoverTemporaryFiles(file);
  };
  // Without a record nothing was put in place: a temporary file left goes at the files' first
  // replacement, as any other.
  const FileRead read = readProfileFile(record);
  if (read.kind == FileRead::Kind::Missing) return LeftReplacement::None;
  QStringList targets;
  for (const QString& file : files) targets.append(FileReplacement::targetOf(file));
  std::vector<RecordedReplacement> entries = parseRecord(read.bytes);
  // Only the program's temporary files of the files the caller names are ever moved.
  const bool own = !entries.empty() &&
                   std::all_of(entries.begin(), entries.end(), [&](const RecordedReplacement& e) {
                     const bool known =
                         std::any_of(targets.begin(), targets.end(),
                                     [&](const QString& t) { return sameFile(t, e.target); });
                     return known && isOwnTemporaryOf(e.temporary, e.target);
                   });
  if (!own) entries.clear();
  // Complete when each file is new already, or old (or new) with its temporary file whole.
  std::vector<bool> toMove;
  bool complete = !entries.empty();
  for (const RecordedReplacement& entry : entries) {
    const Found target = found(entry.target), temporary = found(entry.temporary);
    const bool whole = holds(temporary, entry.newHash);
    const bool isNew = holds(target, entry.newHash);
    toMove.push_back(whole);
    if (!(isNew && temporary.missing) && !(whole && (isNew || holds(target, entry.oldHash))))
      complete = false;
  }
  LeftReplacement outcome = LeftReplacement::RolledBack;
  if (complete) {
    QStringList folders;
    bool moved = true;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (!toMove[i]) continue;
      moved = moveIntoPlace(entries[i].temporary, entries[i].target) && moved;
      const QString folder = QFileInfo(entries[i].target).absolutePath();
      if (!folders.contains(folder)) folders.append(folder);
    }
    for (const QString& folder : folders) FileReplacement::syncPlacedFolder(folder, syncFolder);
    // A file still held: the record stays for the next start.
    if (!moved) return LeftReplacement::Left;
    outcome = LeftReplacement::Completed;
  } else {
    for (const RecordedReplacement& entry : entries)
      if (!removeProfileFile(entry.temporary)) return LeftReplacement::Left;
  }
  removeProfileFile(record);
  sweep();
  return outcome;
}

}  // namespace brakvell
