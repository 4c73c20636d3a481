#include "career/CareerBackups.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "profile/ProfileStore.h"

namespace brakvell {

namespace {

const QString stampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");

// The names this program gives its backup folders.
bool isStampName(const QString& name) {
  static const QRegularExpression pattern(
      QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}-\\d{3}(_\\d+)?$"));
  return pattern.match(name).hasMatch();
}

QString newBackupName(const QDir& careerBackups, const QDateTime& now) {
  const QString stamp = now.toString(stampFormat);
  QString name = stamp;
  for (int n = 2; careerBackups.exists(name); ++n) name = stamp + u'_' + QString::number(n);
  return name;
}

// A backup folder this program made. Backups made before they were numbered have no
// number and count as made before every numbered one, in the order of their names.
struct MadeBackup {
  QString name;
  std::optional<qint64> number;

  bool operator<(const MadeBackup& other) const {
    return std::tuple(number.has_value(), number.value_or(0), name) <
           std::tuple(other.number.has_value(), other.number.value_or(0), other.name);
  }
};

std::optional<qint64> backupNumber(const QString& text) {
  bool ok = false;
  const qint64 number = text.trimmed().toLongLong(&ok);
  if (!ok || number < 1) return std::nullopt;
  return number;
}

// The career's backups in the order they were made. A folder with a marker that is not
// the program's, or with a name the program does not give, is someone else's: left out.
std::vector<MadeBackup> madeBackups(ProfileStore& profile, const QDir& careerBackups) {
  std::vector<MadeBackup> made;
  for (const QString& name : careerBackups.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString marker = careerBackups.filePath(name) + u'/' + CareerBackups::markerFile;
    if (!profile.isPlainFile(marker)) {
      if (isStampName(name)) made.push_back({name, std::nullopt});
      continue;
    }
    const QString text =
        profile.readValue(CareerBackups::markerSection, CareerBackups::markerKey, marker);
    if (const std::optional<qint64> number = backupNumber(text)) made.push_back({name, number});
  }
  std::sort(made.begin(), made.end());
  return made;
}

qint64 nextNumber(const std::vector<MadeBackup>& made) {
  qint64 last = 0;
  for (const MadeBackup& backup : made) last = std::max(last, backup.number.value_or(0));
  return last < std::numeric_limits<qint64>::max() ? last + 1 : last;
}

QByteArray markerBytes(qint64 number) {
  return "[" + CareerBackups::markerSection.toLatin1() + "]\r\n" +
         CareerBackups::markerKey.toLatin1() + "=" + QByteArray::number(number) + "\r\n";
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
  if (done_.contains(career)) return true;
  QStringList files;
  for (const QString& file : {careerFile, patrolFile})
    if (profile_.isPlainFile(file)) files.append(file);
  if (!files.isEmpty()) {
    const QDir careerBackups(root() + u'/' + career);
    // Listed before the new one exists, so that it can never be among those dropped.
    const std::vector<MadeBackup> earlier = madeBackups(profile_, careerBackups);
    const QString folder = careerBackups.filePath(newBackupName(careerBackups, now_()));
    if (!QDir().mkpath(folder)) return false;
    bool made = true;
    for (const QString& file : files)
      made = made && profile_.copyFile(file, folder + u'/' + file.section(u'/', -1));
    // Written last: a folder with a marker holds a whole backup.
    made = made && profile_.writeFile(folder + u'/' + markerFile, markerBytes(nextNumber(earlier)));
    if (!made) {
      QDir(folder).removeRecursively();
      return false;
    }
    const qsizetype surplus = qsizetype(earlier.size()) + 1 - kept;
    for (qsizetype i = 0; i < surplus; ++i)
      QDir(careerBackups.filePath(earlier[size_t(i)].name)).removeRecursively();
  }
  done_.insert(career);
  return true;
}

}  // namespace brakvell
