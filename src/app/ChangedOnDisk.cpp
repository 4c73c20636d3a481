#include "app/ChangedOnDisk.h"

#include "app/Messages.h"
#include "profile/ProfileStore.h"

namespace brakvell {

bool changedOnDisk(ProfileStore& profile, const QString& section, const QStringList& keys,
                   const QStringList& shown, const QString& file) {
  if (profile.readValues(section, keys, file) == shown) return false;
  if (!profile.fileExists(file)) return false;
  // An unreadable file reads as empty values. A store of its own tells that apart from a
  // change and keeps the failure it records away from the reaction's.
  return ProfileStore().requireReadable(file);
}

void showChangedOnDisk(Messages& messages) {
  messages.show(QStringLiteral("提示"),
                QStringLiteral("存档已被游戏或其他程序修改，已重新读取，请重新输入修改。"));
}

}  // namespace brakvell
