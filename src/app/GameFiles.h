// The game's files, as the program spells them relative to the game folder.
#pragma once

#include <QString>

namespace brakvell {

// The settings file as every editing reaction spells it; the start-up sequence and the
// settings backup spell it "./data/cfg/basic.cfg" (the profile layer matches both).
inline const QString kSettingsFile = QStringLiteral("./data/Cfg/basic.cfg");

}  // namespace brakvell
