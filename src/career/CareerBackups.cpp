#include "career/CareerBackups.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "career/CareerFolders.h"
#include "profile/ProfileFile.h"
#include "profile/ProfilePath.h"
#include "profile/ProfileStore.h"

namespace brakvell {

namespace {

const QString kStampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");

// The numbers a marker of the program holds. It makes one backup per career and run, so a
// thousand million outlast any player: a number beyond was written by hand, and taking it
// would leave the backups after it no room to count up.
constexpr qint64 kFirstNumber = 1;
constexpr qint64 kLastNumber = 1'000'000'000;
// The marker of a backup being made or removed holds this key instead of a number: never
// listed, dropped by a later pruning.
const QString kUnfinishedKey = QStringLiteral("Unfinished");

// The names this program gives its backup folders: the whole name (no line break after it)
// of a date and time that can be, with the number a second folder of that time gets.
bool isStampName(const QString& name) {
  static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
      QStringLiteral("[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{3}(_[0-9]+)?")));
  if (!pattern.match(name).hasMatch()) return false;
  // Date and time apart: a local time that a clock change skips is still a name given.
  return QDate::fromString(name.left(10), QStringLiteral("yyyy-MM-dd")).isValid() &&
         QTime::fromString(name.mid(11, 12), QStringLiteral("HH-mm-ss-zzz")).isValid();
}

// Nothing at all at `path`, not even a link that leads nowhere.
bool isFree(const QString& path) { return !QFileInfo::exists(path) && !isLinkAt(path); }

QString newBackupName(const QDir& careerBackups, const QDateTime& now) {
  const QString stamp = now.toString(kStampFormat);
  QString name = stamp;
  for (int n = 2; !isFree(careerBackups.filePath(name)); ++n)
    name = stamp + u'_' + QString::number(n);
  return name;
}

QString fileNameOf(const QString& path) {
  return QString(path).replace(u'\\', u'/').section(u'/', -1);
}

// A backup folder this program made. Backups made before they were numbered have no
// number and count as made before every numbered one, in the order of their names.
struct MadeBackup {
  QString name;
  std::optional<qint64> number;
  bool unfinished = false;  // being made or removed when something stopped it
  CareerBackups::Reason reason = CareerBackups::Reason::Unknown;
  bool original = false;

  bool operator<(const MadeBackup& other) const {
    return std::tuple(number.has_value(), number.value_or(0), name) <
           std::tuple(other.number.has_value(), other.number.value_or(0), other.name);
  }
};

// A marker's reason as written, and back; anything else is none.
QByteArray reasonText(CareerBackups::Reason reason) {
  return reason == CareerBackups::Reason::Save ? "save" : "restore";
}

CareerBackups::Reason reasonOf(const QString& text) {
  if (text == u"save") return CareerBackups::Reason::Save;
  if (text == u"restore") return CareerBackups::Reason::Restore;
  return CareerBackups::Reason::Unknown;
}

std::optional<qint64> backupNumber(const QString& text) {
  bool ok = false;
  const qint64 number = text.trimmed().toLongLong(&ok);
  if (!ok || number < kFirstNumber || number > kLastNumber) return std::nullopt;
  return number;
}

// A file named in `own`, or a temporary file of the program's for one (`<own>.XXXXXXXX.tmp`)
// that another program held when it was to be removed.
bool isOwnName(const QString& name, const QStringList& own) {
  static const QRegularExpression temporary(QStringLiteral("^(.*)\\.[0-9a-f]{8}\\.tmp$"));
  if (own.contains(name)) return true;
  const QRegularExpressionMatch match = temporary.match(name);
  return match.hasMatch() && own.contains(match.captured(1));
}

// The entries of `folder`, hidden or not.
QFileInfoList entriesOf(const QDir& folder) {
  return folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDir::Unsorted);
}

// True when `folder` holds nothing but the program's files (isOwnName()): no link, no
// folder, nothing of the player's, hidden or not.
bool holdsOnly(const QDir& folder, const QStringList& own) {
  const QFileInfoList entries = entriesOf(folder);
  return std::all_of(entries.begin(), entries.end(), [&](const QFileInfo& entry) {
    return isOwnName(entry.fileName(), own) && !isLinkAt(entry.filePath()) && entry.isFile();
  });
}

// True when the entry `name` of `careerBackups` is a folder of its own right there: not a
// link, nor anything that leads elsewhere.
bool isFolderIn(const QDir& careerBackups, const QString& name) {
  const QString path = careerBackups.filePath(name);
  if (isLinkAt(path) || !QFileInfo(path).isDir()) return false;
  return QFileInfo(path).canonicalFilePath() == careerBackups.canonicalPath() + u'/' + name;
}

// The backup `name` of the career when it is one the program made: a folder of the name the
// program gives, with a marker of the program's (a number, or unfinished) or none (made
// before backups were numbered), holding the program's files alone. Anything else is the player's:
// left out, never removed, its number never taken.
std::optional<MadeBackup> madeBackup(ProfileStore& profile, const QDir& careerBackups,
                                     const QStringList& own, const QString& name) {
  if (!isStampName(name) || !isFolderIn(careerBackups, name)) return std::nullopt;
  const QDir folder(careerBackups.filePath(name));
  if (!holdsOnly(folder, own)) return std::nullopt;
  const QString marker = folder.filePath(CareerBackups::kMarkerFile);
  if (isFree(marker)) return MadeBackup{name, std::nullopt};
  if (!profile.isPlainFile(marker)) return std::nullopt;
  const QStringList values =
      profile.readValues(CareerBackups::kMarkerSection,
                         {CareerBackups::kMarkerKey, kUnfinishedKey, CareerBackups::kReasonKey,
                          CareerBackups::kOriginalKey},
                         marker);
  if (const std::optional<qint64> number = backupNumber(values[0]))
    return MadeBackup{name, number, false, reasonOf(values[2]), values[3] == u"1"};
  if (values[0].isEmpty() && values[1] == u"1") return MadeBackup{name, std::nullopt, true};
  return std::nullopt;
}

QStringList backupFolderNames(const QDir& careerBackups) {
  return careerBackups.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
}

// The career's backups in the order they were made.
std::vector<MadeBackup> madeBackups(ProfileStore& profile, const QDir& careerBackups,
                                    const QStringList& own) {
  std::vector<MadeBackup> made;
  for (const QString& name : backupFolderNames(careerBackups))
    if (std::optional<MadeBackup> backup = madeBackup(profile, careerBackups, own, name))
      made.push_back(*std::move(backup));
  std::sort(made.begin(), made.end());
  return made;
}

// The whole backups among `made`.
std::vector<MadeBackup> wholeBackups(std::vector<MadeBackup> made) {
  std::erase_if(made, [](const MadeBackup& backup) { return backup.unfinished; });
  return made;
}

qint64 nextNumber(const std::vector<MadeBackup>& made) {
  qint64 last = 0;
  for (const MadeBackup& backup : made) last = std::max(last, backup.number.value_or(0));
  return last + 1;
}

QByteArray markerBytes(qint64 number, CareerBackups::Reason reason, bool original) {
  QByteArray bytes = "[" + CareerBackups::kMarkerSection.toLatin1() + "]\r\n" +
                     CareerBackups::kMarkerKey.toLatin1() + "=" + QByteArray::number(number) +
                     "\r\n";
  if (reason != CareerBackups::Reason::Unknown)
    bytes += CareerBackups::kReasonKey.toLatin1() + "=" + reasonText(reason) + "\r\n";
  if (original) bytes += CareerBackups::kOriginalKey.toLatin1() + "=1\r\n";
  return bytes;
}

QByteArray unfinishedMarker() {
  return "[" + CareerBackups::kMarkerSection.toLatin1() + "]\r\n" + kUnfinishedKey.toLatin1() +
         "=1\r\n";
}

// Removes the backup `name`: its marker first marks it unfinished, so that a removal that a
// file held by another program cuts short leaves no backup to list (a later pruning goes
// on with it); then the files the program wrote in it, the marker, the folder. A link, or a
// folder that holds anything else, stays as it is.
bool removeBackup(ProfileStore& profile, const QDir& careerBackups, const QString& name,
                  const QStringList& own) {
  const QDir folder(careerBackups.filePath(name));
  if (!isFolderIn(careerBackups, name) || !holdsOnly(folder, own)) return false;
  const QString marker = folder.filePath(CareerBackups::kMarkerFile);
  if (!profile.writeFile(marker, unfinishedMarker())) return false;
  for (const QFileInfo& entry : entriesOf(folder))
    if (entry.fileName() != CareerBackups::kMarkerFile && !removeProfileFile(entry.filePath()))
      return false;
  return removeProfileFile(marker) && removeFolder(folder.path());
}

}  // namespace

CareerBackups::CareerBackups(ProfileStore& profile, std::function<QDateTime()> now)
    : profile_(profile), now_(std::move(now)) {}

QString CareerBackups::root() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/career-backups");
}

bool CareerBackups::makeOnce(const QString& career, const QString& careerFile,
                             const QString& patrolFile) {
  return done_.contains(career) || make(career, careerFile, patrolFile);
}

std::vector<CareerBackups::Backup> CareerBackups::made(const QString& career,
                                                       const QString& careerFile,
                                                       const QString& patrolFile) {
  const QDir careerBackups(root() + u'/' + career);
  const QStringList own = {fileNameOf(careerFile), fileNameOf(patrolFile), kMarkerFile};
  std::vector<Backup> out;
  std::vector<MadeBackup> backups = wholeBackups(madeBackups(profile_, careerBackups, own));
  // The player chooses by the time the list shows: in its order, the markers' only for one
  // time. The stamps are of one width, so their text runs in their time's order.
  std::stable_sort(backups.begin(), backups.end(), [](const MadeBackup& a, const MadeBackup& b) {
    return a.name.left(kStampFormat.size()) < b.name.left(kStampFormat.size());
  });
  for (auto it = backups.rbegin(); it != backups.rend(); ++it)
    out.push_back({it->name, careerBackups.filePath(it->name),
                   QDateTime::fromString(it->name.left(kStampFormat.size()), kStampFormat),
                   it->reason, it->original});
  return out;
}

bool CareerBackups::isMade(const QString& career, const QString& careerFile,
                           const QString& patrolFile, const QString& name) {
  const QDir careerBackups(root() + u'/' + career);
  const QStringList own = {fileNameOf(careerFile), fileNameOf(patrolFile), kMarkerFile};
  const std::optional<MadeBackup> backup = madeBackup(profile_, careerBackups, own, name);
  return backup && !backup->unfinished;
}

bool CareerBackups::anyMade(const QString& career, const QString& careerFile,
                            const QString& patrolFile) {
  const QDir careerBackups(root() + u'/' + career);
  // A backup added, removed or renamed there changes the folder's time; the program's own
  // changes forget what was found (forget()). Until then the answer stands.
  const qint64 changed = folderChangeTime(careerBackups.path());
  if (changed == -1) return false;  // no folder, no backup
  const auto known = known_.find(career);
  if (known != known_.end() && known->folderChanged == changed) return known->any;
  // The record of each save's pair comes and goes there too: while the same folders are
  // there, no backup was added, removed or renamed, and the answer stands.
  QStringList names = backupFolderNames(careerBackups);
  names.sort();
  if (known != known_.end() && known->names == names) {
    known->folderChanged = changed;
    return known->any;
  }
  const QStringList own = {fileNameOf(careerFile), fileNameOf(patrolFile), kMarkerFile};
  const bool any = std::any_of(names.begin(), names.end(), [&](const QString& name) {
    const std::optional<MadeBackup> backup = madeBackup(profile_, careerBackups, own, name);
    return backup && !backup->unfinished;
  });
  known_.insert(career, {changed, names, any});
  return any;
}

void CareerBackups::forget(const QString& career) { known_.remove(career); }

namespace {

// Whatever a save or restore will replace, hidden or not.
QStringList filesToKeep(ProfileStore& profile, const QString& careerFile,
                        const QString& patrolFile) {
  QStringList files;
  for (const QString& file : {careerFile, patrolFile})
    if (profile.fileExists(file)) files.append(file);
  return files;
}

}  // namespace

bool CareerBackups::holdsNow(const QString& backup, const QString& careerFile,
                             const QString& patrolFile) {
  for (const QString& file : {careerFile, patrolFile}) {
    const QString copy = backup + u'/' + fileNameOf(file);
    const bool there = profile_.fileExists(file);
    if (there != profile_.fileExists(copy)) return false;
    if (!there) continue;
    const FileRead now = profile_.readFile(file), kept = profile_.readFile(copy);
    if (now.kind != FileRead::Kind::Read || kept.kind != FileRead::Kind::Read ||
        now.bytes != kept.bytes)
      return false;
  }
  return true;
}

bool CareerBackups::add(const QString& career, const QString& careerFile, const QString& patrolFile,
                        const QStringList& files, Reason reason, QString* made) {
  forget(career);
  made->clear();
  const QDir careerBackups(root() + u'/' + career);
  const QStringList own = {fileNameOf(careerFile), fileNameOf(patrolFile), kMarkerFile};
  const std::vector<MadeBackup> earlier = wholeBackups(madeBackups(profile_, careerBackups, own));
  qint64 number = nextNumber(earlier);
  if (number > kLastNumber) {
    // Only a marker written by hand gets here: the backups are numbered afresh, in
    // their order.
    for (size_t i = 0; i < earlier.size(); ++i)
      if (!profile_.writeFile(careerBackups.filePath(earlier[i].name) + u'/' + kMarkerFile,
                              markerBytes(qint64(i) + 1, earlier[i].reason, earlier[i].original)))
        return false;
    number = qint64(earlier.size()) + 1;
  }
  const QString name = newBackupName(careerBackups, now_());
  const QString folder = careerBackups.filePath(name);
  if (!makeFolders(folder)) return false;
  // Unfinished until its marker gets its number, last: a folder with a number holds a
  // whole backup.
  bool whole = profile_.writeFile(folder + u'/' + kMarkerFile, unfinishedMarker());
  for (const QString& file : files)
    whole = whole && profile_.copyFile(file, folder + u'/' + fileNameOf(file));
  // With none of the career's backups there, this one holds the career as the program first
  // found it.
  whole = whole && profile_.writeFile(folder + u'/' + kMarkerFile,
                                      markerBytes(number, reason, earlier.empty()));
  if (!whole) {
    removeBackup(profile_, careerBackups, name, own);
    return false;
  }
  *made = name;
  return true;
}

void CareerBackups::prune(const QString& career, const QString& careerFile,
                          const QString& patrolFile, const QString& pinned) {
  forget(career);
  const QDir careerBackups(root() + u'/' + career);
  const QStringList own = {fileNameOf(careerFile), fileNameOf(patrolFile), kMarkerFile};
  // The files are kept for this run: a later save needs no backup of its own.
  done_.insert(career);
  const std::vector<MadeBackup> listed = madeBackups(profile_, careerBackups, own);
  // What a removal left unfinished goes now.
  for (const MadeBackup& backup : listed)
    if (backup.unfinished) removeBackup(profile_, careerBackups, backup.name, own);
  // Never through a career's backup folder that is itself a link: what lies behind it is
  // not the program's to remove.
  if (isLinkAt(careerBackups.path())) return;
  std::vector<MadeBackup> whole = wholeBackups(listed);
  // The original is kept beside the ten.
  std::erase_if(whole, [](const MadeBackup& backup) { return backup.original; });
  qsizetype surplus = qsizetype(whole.size()) - kKept;
  // The newest stays whatever `pinned` says: it was just made.
  for (size_t i = 0; i + 1 < whole.size() && surplus > 0; ++i) {
    if (whole[i].name == pinned) continue;
    removeBackup(profile_, careerBackups, whole[i].name, own);
    --surplus;
  }
}

bool CareerBackups::make(const QString& career, const QString& careerFile,
                         const QString& patrolFile) {
  const QStringList files = filesToKeep(profile_, careerFile, patrolFile);
  if (!files.isEmpty()) {
    QString made;
    if (!add(career, careerFile, patrolFile, files, Reason::Save, &made)) return false;
    prune(career, careerFile, patrolFile);
  }
  done_.insert(career);
  return true;
}

bool CareerBackups::makeBeforeRestore(const QString& career, const QString& careerFile,
                                      const QString& patrolFile, QString* made) {
  made->clear();
  const QStringList files = filesToKeep(profile_, careerFile, patrolFile);
  if (files.isEmpty()) return true;
  const QDir careerBackups(root() + u'/' + career);
  const QStringList own = {fileNameOf(careerFile), fileNameOf(patrolFile), kMarkerFile};
  const std::vector<MadeBackup> whole = wholeBackups(madeBackups(profile_, careerBackups, own));
  // The newest holds just what is there now: kept already.
  if (!whole.empty() && holdsNow(careerBackups.filePath(whole.back().name), careerFile, patrolFile))
    return true;
  return add(career, careerFile, patrolFile, files, Reason::Restore, made);
}

void CareerBackups::discard(const QString& career, const QString& careerFile,
                            const QString& patrolFile, const QString& name) {
  forget(career);
  const QDir careerBackups(root() + u'/' + career);
  removeBackup(profile_, careerBackups, name,
               {fileNameOf(careerFile), fileNameOf(patrolFile), kMarkerFile});
}

}  // namespace brakvell
