#include "app/ChangedOnDisk.h"

#include <QCoreApplication>

#include "app/Messages.h"
#include "profile/ProfileStore.h"

namespace brakvell {

bool changedOnDisk(ProfileStore& profile, const QString& section, const QStringList& keys,
                   const QStringList& shown, const QString& file) {
  if (profile.readValues(section, keys, file) == shown) return false;
  // An unreadable file (or a folder in its place) reads as empty values: not a change.
  return profile.fileExists(file) && profile.whyUnreadable(file).isEmpty();
}

void showChangedOnDisk(Messages& messages) {
  messages.show(QCoreApplication::translate("ChangedOnDisk", "提示"),
                QCoreApplication::translate(
                    "ChangedOnDisk", "存档已被游戏或其他程序修改，已重新读取，请重新输入修改。"));
}

}  // namespace brakvell
