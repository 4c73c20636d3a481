#include "window/SettingsBackup.h"

#include <QPushButton>

#include "app/EditorContext.h"
#include "app/GameFiles.h"
#include "window/SettingsDifferences.h"

namespace brakvell {

SettingsBackup::SettingsBackup(EditorContext& context) : context_(context) {
  context_.onClick(context_.control<QPushButton>(QStringLiteral("Command1")),
                   [this] { restorePressed(); });
}

// Any file of that name is the backup, hidden, system or read-only: a copy over a hidden
// one would lose the only copy of the first settings. A folder of that name counts as
// missing; the copy over it then fails and start-up ends.
bool SettingsBackup::makeIfMissing(bool* busy) {
  if (context_.profile().fileExists(kSettingsBackupAsTested)) return true;
  return context_.profile().copyFile(kStartUpSettingsFile, kSettingsBackup, nullptr, busy);
}

// A failed copy leaves the settings file as it was, and the user is told so.
void SettingsBackup::restorePressed() {
  std::optional<QByteArray> backup;
  if (!lookBeforeRestore(&backup)) return;
  if (!context_.profile().copyFile(kSettingsBackup, kStartUpSettingsFile)) {
    context_.messages().show(tr("出错"),
                             tr("恢复失败：无法用basic.baa恢复Basic.cfg文件,设置未改变"));
    return;
  }
  // The copy put the backup's bytes in place: their checksum needs no other read.
  context_.record().noteRestore(backup ? &*backup : nullptr);
  showRestoredSettings();
}

// A backup that cannot be read is the copy's to report.
bool SettingsBackup::lookBeforeRestore(std::optional<QByteArray>* read) {
  const FileRead backup = context_.profile().readFile(kSettingsBackup);
  if (backup.kind != FileRead::Kind::Read) return true;
  *read = backup.bytes;
  const FileRead now = context_.profile().readFile(kStartUpSettingsFile);
  const std::vector<SettingDifference> differences = settingsDifferences(now.bytes, backup.bytes);
  if (differences.empty()) {
    context_.messages().show(tr("提示"), tr("设置与备份basic.baa中的相同，没有需要恢复的。"));
    return false;
  }
  DifferencesDialog dialog(
      tr("恢复默认设置"), tr("恢复默认设置将把以下设置改回备份basic.baa中的值："), tr("恢复后的值"),
      tr("恢复"), differences, context_.control<QPushButton>(QStringLiteral("Command1"))->window());
  dialog.setObjectName(QStringLiteral("RestoreDefaultsDialog"));
  return dialog.exec() == QDialog::Accepted;
}

// Every page shows the restored file, and the gun page's next confirm compares with it:
// the window's own restore is no change by another program.
void SettingsBackup::showRestoredSettings() { context_.rereadAll(); }

}  // namespace brakvell
