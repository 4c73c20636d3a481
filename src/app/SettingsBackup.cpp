#include "app/SettingsBackup.h"

#include "app/Form1.h"

namespace brakvell {

SettingsBackup::SettingsBackup(Form1& form) : form_(form) {}

}  // namespace brakvell
