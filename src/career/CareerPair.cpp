#include "career/CareerPair.h"

#include "app/GameFiles.h"
#include "career/CareerBackups.h"
#include "profile/ProfileStore.h"

namespace brakvell {

QString pairRecordOf(const QString& career) {
  return CareerBackups::root() + u'/' + career + QStringLiteral("/replacing.ini");
}

void completeLeftPair(ProfileStore& profile, const QString& careersRoot, const QString& career) {
  profile.completeLeftReplacement(
      pairRecordOf(career),
      {careersRoot + career + kCareerFileInCareer, careersRoot + career + kPatrolFileInCareer});
}

}  // namespace brakvell
