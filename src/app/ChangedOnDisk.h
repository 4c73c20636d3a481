// A save must not overwrite what the game, or another program, wrote since the view read
// the values: the saving reaction compares what it reads with what the view was shown.
#pragma once

#include <QString>
#include <QStringList>

namespace brakvell {

class Messages;
class ProfileStore;

// True when the running reaction reads other values of `keys` in `section` of `file` than
// `shown`, or, when the view read the section there (`shownSection`), finds the file or the
// section gone: a save must not create what the game removed. A file that cannot be read,
// or was not there when shown, is not compared: the save's own writes report it as they
// always did.
bool changedOnDisk(ProfileStore& profile, const QString& section, const QStringList& keys,
                   const QStringList& shown, const QString& file, bool shownSection = false);

// Tells the player that the save was refused for that, and that the view shows the values
// read afresh: of a career save, and of the settings file.
void showChangedOnDisk(Messages& messages);
void showSettingsChangedOnDisk(Messages& messages);

}  // namespace brakvell
