// Copies of a career's two files, made before the program first writes to them in a run.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace brakvell {

class ProfileStore;

class CareerBackups {
 public:
  static constexpr int kKept = 10;  // backups kept per career, the last made
  // In each backup folder the program made: the backup's number, counting up per career.
  // The order of the backups is this number's, whatever the clock said.
  inline static const QString kMarkerFile = QStringLiteral("backup.ini");
  inline static const QString kMarkerSection = QStringLiteral("BACKUP");
  inline static const QString kMarkerKey = QStringLiteral("Number");
  // What made the backup: "save" or "restore" (none in backups made before it was kept).
  inline static const QString kReasonKey = QStringLiteral("Before");
  // "1" in the first backup the program made of a career: it is never dropped.
  inline static const QString kOriginalKey = QStringLiteral("Original");

  // What a backup was made before.
  enum class Reason { Unknown, Save, Restore };

  // `now` names the folders (the date and time a player restores by).
  explicit CareerBackups(ProfileStore& profile,
                         std::function<QDateTime()> now = &QDateTime::currentDateTime);

  // The folder that holds every career's backups, outside the game's folders (a folder
  // under the careers root would be listed as a career).
  static QString root();

  // Copies `careerFile` and `patrolFile` into a new folder root()/<career>/<date and
  // time>/ unless this run has done so for `career` already, then drops the first made
  // beyond `kKept`, never the one just made. The first backup the program makes of a career
  // (none of its backups there) is its original: never dropped, it is kept beside the ten. Every
  // file there is copied, hidden or not; a file that does not exist has nothing to keep and is left
  // out. Returns false, leaving no partial backup, when any copy could not be made.
  //
  // Only the program's own backups are ever dropped: a folder (not a link) right in the
  // career's folder, of the name the program gives, with its marker or none, holding
  // nothing but the files the program writes there. A backup's marker says it is unfinished
  // while it is made and before it is removed: one that a file held by another program left
  // so is never listed, and goes at a later backup.
  bool makeOnce(const QString& career, const QString& careerFile, const QString& patrolFile);

  // A backup as makeOnce() makes it, whatever this run made before.
  bool make(const QString& career, const QString& careerFile, const QString& patrolFile);

  // The backup before a restore: made as make() makes it but none dropped yet, and none
  // made when the newest backup holds the current files already. `made` gets the new
  // backup's name, or empty when none was made. A restore that then fails discard()s it; one
  // that succeeds prune()s.
  bool makeBeforeRestore(const QString& career, const QString& careerFile,
                         const QString& patrolFile, QString* made);
  // Drops the first made beyond `kKept`, passing over the one named `pinned` and the
  // original (which is not counted), and what a removal left unfinished.
  void prune(const QString& career, const QString& careerFile, const QString& patrolFile,
             const QString& pinned = {});
  // Removes the backup `name` that makeBeforeRestore() made.
  void discard(const QString& career, const QString& careerFile, const QString& patrolFile,
               const QString& name);

  // One backup of a career that the program made.
  struct Backup {
    QString name;    // its folder's
    QString folder;  // the path
    QDateTime madeAt;
    Reason madeBefore = Reason::Unknown;
    bool original = false;  // the career as it was before the program first changed it
  };
  // The backups of `career` that the program made and would drop, the last made first;
  // `careerFile` and `patrolFile` name the files as makeOnce() takes them.
  std::vector<Backup> made(const QString& career, const QString& careerFile,
                           const QString& patrolFile);
  // True when made() would still list the backup `name` of `career`.
  bool isMade(const QString& career, const QString& careerFile, const QString& patrolFile,
              const QString& name);
  // True when made() would list a backup: it stops at the first one it finds, and answers
  // again without looking while the career's backup folder has not changed since, or holds
  // the same folders (a save's record of its pair came and went).
  bool anyMade(const QString& career, const QString& careerFile, const QString& patrolFile);

 private:
  // True when the backup folder `backup` holds just the two files as they are now.
  bool holdsNow(const QString& backup, const QString& careerFile, const QString& patrolFile);
  // Makes the backup without dropping any: false when it could not be made whole.
  bool add(const QString& career, const QString& careerFile, const QString& patrolFile,
           const QStringList& files, Reason reason, QString* made);

  // Drops what anyMade() knows of `career`: its backups change.
  void forget(const QString& career);

  // What anyMade() last found for a career, and its backup folder's folderChangeTime() and
  // folders (sorted) then.
  struct Known {
    qint64 folderChanged;
    QStringList names;
    bool any;
  };

  ProfileStore& profile_;
  std::function<QDateTime()> now_;
  QSet<QString> done_;
  QHash<QString, Known> known_;
};

}  // namespace brakvell
