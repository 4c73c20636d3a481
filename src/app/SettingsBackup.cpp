#include "app/SettingsBackup.h"

#include <QPushButton>

#include "app/Form1.h"

namespace brakvell {

SettingsBackup::SettingsBackup(Form1& form) : form_(form) {
  form_.onClick(form_.control<QPushButton>(QStringLiteral("Command1")), [this] { restore(); });
}

// A folder (or, on Windows, a hidden or system file) of that name counts as missing;
// the copy over it then fails and start-up ends.
bool SettingsBackup::makeIfMissing() {
  if (form_.profile().isPlainFile(QStringLiteral(".\\data\\cfg\\basic.baa"))) return true;
  return form_.profile().copyFile(QStringLiteral("./data/cfg/basic.cfg"),
                                  QStringLiteral("./data/cfg/basic.baa"));
}

// No question and no refresh: later reactions read the restored file afresh. A failed
// copy leaves the settings file as it was, and the user is told so.
void SettingsBackup::restore() {
  if (!form_.profile().copyFile(QStringLiteral("./data/cfg/basic.baa"),
                                QStringLiteral("./data/cfg/basic.cfg")))
    form_.messages().show(QStringLiteral("出错"),
                          QStringLiteral("恢复失败：无法用basic.baa恢复Basic.cfg文件,设置未改变"));
}

}  // namespace brakvell
