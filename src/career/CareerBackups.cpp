#include "career/CareerBackups.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include "profile/ProfileStore.h"

namespace brakvell {

namespace {

const QString stampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");

// Names of the backup folders this program makes; they sort oldest first.
bool isBackupName(const QString& name) {
  static const QRegularExpression pattern(
      QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}-\\d{3}(_\\d+)?$"));
  return pattern.match(name).hasMatch();
}

QString newBackupFolder(const QDir& careerBackups) {
  const QString stamp = QDateTime::currentDateTime().toString(stampFormat);
  QString name = stamp;
  for (int n = 2; careerBackups.exists(name); ++n) name = stamp + u'_' + QString::number(n);
  return careerBackups.filePath(name);
}

void dropOldest(const QDir& careerBackups) {
  QStringList names = careerBackups.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  names.removeIf([](const QString& name) { return !isBackupName(name); });
  for (qsizetype i = 0; i + CareerBackups::kept < names.size(); ++i)
    QDir(careerBackups.filePath(names[i])).removeRecursively();
}

}  // namespace

CareerBackups::CareerBackups(ProfileStore& profile) : profile_(profile) {}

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
    const QString folder = newBackupFolder(careerBackups);
    if (!QDir().mkpath(folder)) return false;
    for (const QString& file : files) {
      const QString target = folder + u'/' + file.section(u'/', -1);
      if (!profile_.copyFile(file, target)) {
        QDir(folder).removeRecursively();
        return false;
      }
    }
    dropOldest(careerBackups);
  }
  done_.insert(career);
  return true;
}

}  // namespace brakvell
