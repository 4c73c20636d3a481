// A career's two files replaced as one unit: the record of a replacement in progress lies
// beside the career's backups, and what a crash left is finished before the career is used.
#pragma once

#include <QString>

namespace brakvell {

class ProfileStore;

// Where the replacement of `career`'s pair is recorded while it is put in place.
QString pairRecordOf(const QString& career);

// Completes or rolls back the replacement of the pair of `career` (in `careersRoot`, ending
// with "/") that a crash left, and removes the program's temporary files left beside it.
void completeLeftPair(ProfileStore& profile, const QString& careersRoot, const QString& career);

}  // namespace brakvell
