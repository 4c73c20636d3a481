#include "app/ChangeRecord.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <unordered_set>

#include "app/GameFiles.h"
#include "app/Messages.h"
#include "profile/ProfileDocument.h"
#include "profile/ProfileText.h"
#include "profile/ReplacementRecord.h"

namespace brakvell {

namespace {

const QByteArray kRecordSection = "Record";
const QByteArray kChangePrefix = "Change";
// Before the digits of the settings file's hash (XXH3, 128 bits).
const char kChecksumPrefix[] = "xxh3:";
// More entries than the settings file has keys is no record of this program's.
constexpr int kMostEntries = 100000;

// Any spelling of the settings file, relative to the game folder, `\` and `/` alike.
bool isSettingsFile(const QString& file) {
  QString spelled = file.toLower().replace(u'\\', u'/');
  while (spelled.startsWith(u"./")) spelled.remove(0, 2);
  return spelled == u"data/cfg/basic.cfg";
}

char16_t foldedAscii(QChar c) {
  const char16_t u = c.unicode();
  return u >= u'A' && u <= u'Z' ? char16_t(u - u'A' + u'a') : u;
}

bool sameLetters(QStringView a, QStringView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (foldedAscii(a[i]) != foldedAscii(b[i])) return false;
  return true;
}

// A key's name as the profile files match it: ASCII letter case aside. Looked up for every
// entry at every change: without a lowered copy of each.
struct KeyName {
  QStringView section, key;
  bool operator==(const KeyName& other) const {
    return sameLetters(section, other.section) && sameLetters(key, other.key);
  }
};

struct KeyNameHash {
  size_t operator()(const KeyName& name) const {
    size_t hash = size_t(name.section.size());
    for (const QStringView part : {name.section, name.key})
      for (const QChar c : part) hash = hash * 31 + foldedAscii(c);
    return hash;
  }
};

QString valueOf(const ProfileDocument& document, const QByteArray& section, const char* key) {
  const auto value = document.value(section, key);
  return value ? fromCodePage(*value) : QString();
}

// A line `key=value` in code page 936; false when it cannot hold the text.
bool appendLine(QByteArray& bytes, const char* key, const QString& value) {
  const auto encoded = toCodePage(value);
  if (!encoded) return false;
  bytes += key;
  bytes += '=';
  bytes += *encoded;
  bytes += "\r\n";
  return true;
}

// An entry's lines after its header, `time` its Time; empty when code page 936 cannot hold
// one of them.
QByteArray entryLines(const ChangeRecord::Entry& entry, const QString& time) {
  QByteArray lines;
  bool whole = appendLine(lines, "Time", time);
  if (entry.restore) {
    whole = whole && appendLine(lines, "Kind", QStringLiteral("Restore"));
  } else {
    if (!entry.setting.isEmpty()) whole = whole && appendLine(lines, "Setting", entry.setting);
    whole = whole && appendLine(lines, "Section", entry.section) &&
            appendLine(lines, "Key", entry.key) && appendLine(lines, "Value", entry.value);
  }
  return whole ? lines : QByteArray();
}

}  // namespace

ChangeRecord::ChangeRecord(ProfileStore& profile, Messages& messages)
    : profile_(profile), messages_(messages) {}

QString ChangeRecord::folder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/change-records");
}

// Never the folder's path itself: it may hold any character, and a file name none of some.
QString ChangeRecord::fileFor(const QString& gameFolder) {
  const QByteArray digest =
      QCryptographicHash::hash(folderIdentity(gameFolder).toUtf8(), QCryptographicHash::Sha256);
  return folder() + u'/' + QString::fromLatin1(digest.toHex().left(32)) + QStringLiteral(".ini");
}

void ChangeRecord::setNamer(std::function<QString(const QString&, const QString&)> namer) {
  namer_ = std::move(namer);
}

void ChangeRecord::open(const QString& gameFolder) {
  file_ = fileFor(gameFolder);
  forgetEntries();
  checksum_.clear();
  unusable_.clear();
  changed_ = false;
  const FileRead read = own_.readFile(file_);
  if (read.kind == FileRead::Kind::Missing) return;
  if (read.kind != FileRead::Kind::Read) {
    unusable_ = read.error.isEmpty() ? QStringLiteral("a folder is in the way") : read.error;
    return;
  }
  const ProfileDocument document(read.bytes);
  if (!isProfileText(read.bytes) || !document.holdsSection(kRecordSection)) {
    unusable_ = QStringLiteral("the file is no change record");
    return;
  }
  checksum_ = valueOf(document, kRecordSection, "Checksum");
  for (int i = 1; i <= kMostEntries; ++i) {
    const QByteArray section = kChangePrefix + QByteArray::number(i);
    if (!document.holdsSection(section)) break;
    Entry entry;
    entry.time = QDateTime::fromString(valueOf(document, section, "Time"), kTimeFormat);
    entry.setting = valueOf(document, section, "Setting");
    entry.restore = valueOf(document, section, "Kind") == u"Restore";
    entry.section = valueOf(document, section, "Section");
    entry.key = valueOf(document, section, "Key");
    entry.value = valueOf(document, section, "Value");
    if (entry.restore || (!entry.section.isEmpty() && !entry.key.isEmpty()))
      append(std::move(entry));
  }
}

bool ChangeRecord::holdsChanges() const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [](const Entry& entry) { return !entry.restore; });
}

QString ChangeRecord::checksumOf(const QByteArray& bytes) {
  // A replacement by another program is no attack to withstand: a fast hash does.
  return QString::fromLatin1(kChecksumPrefix + recordHash(bytes));
}

bool ChangeRecord::hasChecksum(const QByteArray& bytes, const QString& recorded) {
  // Earlier versions kept the bare MD5's digits.
  if (!recorded.startsWith(QLatin1String(kChecksumPrefix)))
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex() == recorded.toLatin1();
  return checksumOf(bytes) == recorded;
}

QString ChangeRecord::settingsChecksum() {
  const FileRead read = profile_.readFile(kStartUpSettingsFile);
  return read.kind == FileRead::Kind::Read ? checksumOf(read.bytes) : QString();
}

bool ChangeRecord::settingsReplaced() {
  if (!holdsChanges() || checksum_.isEmpty()) return false;
  const FileRead read = profile_.readFile(kStartUpSettingsFile);
  return read.kind != FileRead::Kind::Read || !hasChecksum(read.bytes, checksum_);
}

void ChangeRecord::note(const QString& file, const std::vector<KeyChange>& changes,
                        const QByteArray& bytes) {
  if (!isOpen() || !isSettingsFile(file)) return;
  checksum_ = checksumOf(bytes);
  checksumKnown_ = true;
  const QDateTime now = QDateTime::currentDateTime();
  // The newest value of each key counts: the entries of the keys changed now go, in one pass
  // (a fatigue switch changes some sixty keys).
  std::unordered_set<KeyName, KeyNameHash> changed;
  changed.reserve(changes.size());
  for (const KeyChange& change : changes) changed.insert({change.section, change.key});
  size_t kept = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].restore && changed.count({entries_[i].section, entries_[i].key})) continue;
    if (kept != i) {
      entries_[kept] = std::move(entries_[i]);
      lines_[kept] = std::move(lines_[i]);
    }
    ++kept;
  }
  entries_.erase(entries_.begin() + std::ptrdiff_t(kept), entries_.end());
  lines_.erase(lines_.begin() + std::ptrdiff_t(kept), lines_.end());
  for (const KeyChange& change : changes)
    append({now, namer_ ? namer_(change.section, change.key) : QString(), change.section,
            change.key, change.value, false});
  changed_ = true;
}

void ChangeRecord::append(Entry entry) {
  entries_.push_back(std::move(entry));
  lines_.emplace_back();
}

void ChangeRecord::forgetEntries() {
  entries_.clear();
  lines_.clear();
}

void ChangeRecord::noteRestore(const QByteArray* restored) {
  if (!isOpen()) return;
  forgetEntries();
  append({QDateTime::currentDateTime(), {}, {}, {}, {}, true});
  changed_ = true;
  checksumKnown_ = restored != nullptr;
  if (restored) checksum_ = checksumOf(*restored);
}

void ChangeRecord::flush() {
  if (!isOpen() || !changed_) return;
  changed_ = false;
  if (!std::exchange(checksumKnown_, false)) checksum_ = settingsChecksum();
  write();
}

bool ChangeRecord::clear() {
  if (!isOpen()) return false;
  forgetEntries();
  changed_ = false;
  return write();
}

bool ChangeRecord::write() {
  if (!unusable_.isEmpty()) {
    tellOnce(unusable_);
    return false;
  }
  QByteArray bytes =
      "; BRAKVELL: the values this editor wrote to data/cfg/basic.cfg of one game folder, "
      "the newest per key\r\n";
  bytes += '[' + kRecordSection + "]\r\n";
  appendLine(bytes, "Checksum", checksum_);
  // An entry's lines are made at its first write; those of one reaction share their time.
  QDateTime lastTime;
  QString lastTimeText;
  int number = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (!lines_[i]) {
      if (entries_[i].time != lastTime || lastTimeText.isEmpty()) {
        lastTime = entries_[i].time;
        lastTimeText = lastTime.toString(kTimeFormat);
      }
      lines_[i] = entryLines(entries_[i], lastTimeText);
    }
    if (lines_[i]->isEmpty()) continue;  // code page 936 cannot hold it
    bytes += '[';
    bytes += kChangePrefix;
    bytes += QByteArray::number(++number);
    bytes += "]\r\n";
    bytes += *lines_[i];
  }
  QString reason;
  if (!makeFolders(folder())) {
    reason = QStringLiteral("the folder could not be made");
  } else if (own_.writeFile(file_, bytes, &reason)) {
    return true;
  }
  tellOnce(reason);
  return false;
}

void ChangeRecord::tellOnce(const QString& reason) {
  if (std::exchange(told_, true)) return;
  // clang-format off
  messages_.show(tr("提示"), tr("设置已写入，但修改记录无法保存（我的修改中不会列出这次的修改）：\n%1\n%2")
                                 .arg(QDir::toNativeSeparators(file_), reason));
  // clang-format on
}

}  // namespace brakvell
