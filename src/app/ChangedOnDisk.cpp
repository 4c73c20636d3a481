#include "app/ChangedOnDisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/Messages.h"
#include "profile/ProfilePath.h"
#include "profile/ProfileStore.h"

namespace brakvell {

namespace {

// This file's texts, in a context of their own.
struct ChangedOnDisk {
  Q_DECLARE_TR_FUNCTIONS(ChangedOnDisk)
};

}  // namespace

bool changedOnDisk(ProfileStore& profile, const QString& section, const QStringList& keys,
                   const QStringList& shown, const QString& file, bool shownSection) {
  // An unreadable file (or a folder in its place) reads as empty values: not a change.
  if (!profile.whyUnreadable(file).isEmpty()) return false;
  // Gone with its folder, the file is the write's to report: the folder cannot be used.
  if (shownSection && !profile.holdsSection(section, file))
    return profile.fileExists(file) || QFileInfo(resolveProfilePath(file)).dir().exists();
  if (profile.readValues(section, keys, file) == shown) return false;
  return profile.fileExists(file);
}

void showChangedOnDisk(Messages& messages) {
  messages.show(ChangedOnDisk::tr("提示"),
                ChangedOnDisk::tr("存档已被游戏或其他程序修改，已重新读取，请重新输入修改。"));
}

void showSettingsChangedOnDisk(Messages& messages) {
  messages.show(
      ChangedOnDisk::tr("提示"),
      ChangedOnDisk::tr("设置文件已被游戏或其他程序修改，已重新读取，请重新输入要修改的数值。"));
}

}  // namespace brakvell
