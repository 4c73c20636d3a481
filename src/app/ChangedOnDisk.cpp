#include "app/ChangedOnDisk.h"

#include <QCoreApplication>

#include "app/Messages.h"
#include "profile/ProfileStore.h"

namespace brakvell {

namespace {

// This file's texts, in a context of their own.
struct ChangedOnDisk {
  Q_DECLARE_TR_FUNCTIONS(ChangedOnDisk)
};

}  // namespace

bool changedOnDisk(ProfileStore& profile, const QString& section, const QStringList& keys,
                   const QStringList& shown, const QString& file) {
  if (profile.readValues(section, keys, file) == shown) return false;
  // An unreadable file (or a folder in its place) reads as empty values: not a change.
  return profile.fileExists(file) && profile.whyUnreadable(file).isEmpty();
}

void showChangedOnDisk(Messages& messages) {
  messages.show(ChangedOnDisk::tr("提示"),
                ChangedOnDisk::tr("存档已被游戏或其他程序修改，已重新读取，请重新输入修改。"));
}

}  // namespace brakvell
