// Copies of a career's two files, made before the program first writes to them in a run.
#pragma once

#include <QSet>
#include <QString>

namespace brakvell {

class ProfileStore;

class CareerBackups {
 public:
  static constexpr int kept = 10;  // backups kept per career, the newest

  explicit CareerBackups(ProfileStore& profile);

  // The folder that holds every career's backups, outside the game's folders (a folder
  // under the careers root would be listed as a career).
  static QString root();

  // Copies `careerFile` and `patrolFile` into a new folder root()/<career>/<date and
  // time>/ unless this run has done so for `career` already, then drops the oldest
  // beyond `kept`. A file that does not exist has nothing to keep and is left out.
  // Returns false, leaving no partial backup, when the copy could not be made.
  bool makeOnce(const QString& career, const QString& careerFile, const QString& patrolFile);

 private:
  ProfileStore& profile_;
  QSet<QString> done_;
};

}  // namespace brakvell
