#include "app/SettingsBackup.h"

#include <QPushButton>

#include "app/EditorContext.h"
#include "app/GameFiles.h"

namespace brakvell {

SettingsBackup::SettingsBackup(EditorContext& context) : context_(context) {
  context_.onClick(context_.control<QPushButton>(QStringLiteral("Command1")),
                   [this] { restore(); });
}

// A folder (or, on Windows, a hidden or system file) of that name counts as missing;
// the copy over it then fails and start-up ends.
bool SettingsBackup::makeIfMissing() {
  if (context_.profile().isPlainFile(kSettingsBackupAsTested)) return true;
  return context_.profile().copyFile(kStartUpSettingsFile, kSettingsBackup);
}

// No question and no refresh: later reactions read the restored file afresh. A failed
// copy leaves the settings file as it was, and the user is told so.
void SettingsBackup::restore() {
  if (!context_.profile().copyFile(kSettingsBackup, kStartUpSettingsFile))
    context_.messages().show(
        QStringLiteral("出错"),
        QStringLiteral("恢复失败：无法用basic.baa恢复Basic.cfg文件,设置未改变"));
}

}  // namespace brakvell
