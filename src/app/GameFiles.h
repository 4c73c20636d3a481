// The game's files, as the program spells them. The spellings differ from use to use and
// stay as they are: the profile layer takes a file's spellings for one file (letter case
// aside, `/` and `\` alike).
#pragma once

#include <QString>

namespace brakvell {

// The editing reactions' spelling, which a failed write's message shows to the player.
inline const QString kSettingsFile = QStringLiteral("./data/Cfg/basic.cfg");
// The start-up's and the backup's spelling: the folders as the game names them.
inline const QString kStartUpSettingsFile = QStringLiteral("./data/cfg/basic.cfg");
// The backup's copies spell it as the settings file they copy, beside it.
inline const QString kSettingsBackup = QStringLiteral("./data/cfg/basic.baa");
// The start-up's test for the backup spells it the Windows way, which matches everywhere.
inline const QString kSettingsBackupAsTested = QStringLiteral(".\\data\\cfg\\basic.baa");

// Appended to the documents folder, `\`-separated as the career paths built on it; every
// career path and message starts with it.
inline const QString kCareersInDocuments = QStringLiteral("\\SH3\\data\\cfg\\Careers\\");
// Appended with `/` to a career folder's `\`-separated path; failed writes show the result.
inline const QString kCareerFileInCareer = QStringLiteral("/careers.cfg");
// The patrol file beside it, appended the same way for the same reason.
inline const QString kPatrolFileInCareer = QStringLiteral("/patrols.cfg");

}  // namespace brakvell
