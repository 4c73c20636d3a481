// The start-up sequence, run before the window is shown.
#include <QCoreApplication>
#include <QDir>
#include <QLabel>

#include "app/EditorContext.h"
#include "app/GameFiles.h"
#include "app/Language.h"
#include "app/RunningGame.h"
#include "app/SettingsBackup.h"
#include "career/CareerEditor.h"
#include "equipment/FatigueSwitch.h"
#include "profile/VirtualStore.h"
#include "window/Form1.h"
#include "window/NoGameFolder.h"

namespace brakvell {

namespace {

// In a protected game folder the game reads the copies Windows keeps of its files, and so
// must the editor: an edit of the file in the game folder would never reach the game.
// Returns the text that tells the player so, or an empty one when no copy is in use.
QString useGameFolderCopies(ProfileStore& profile) {
  const auto store = virtualStoreOf(QDir::currentPath());
  if (!store) return {};
  profile.setCopiesFolder(store->copies);
  if (!profile.usesCopy(kStartUpSettingsFile) && !profile.usesCopy(kSettingsBackupAsTested))
    return {};
  // clang-format off
  return QCoreApplication::translate("Form1", "游戏目录位于受保护的文件夹中，游戏实际读取的是VirtualStore中的副本。修改器将修改副本：\n%1\n而不是游戏目录中的文件：\n%2")
      .arg(store->copies, store->folder);
  // clang-format on
}

}  // namespace

bool Form1::startUp() {
  // The one message on both ways out; the caller ends the program after it.
  const auto fail = [this] {
    showNoGameFolder(context_.messages());
    return false;
  };

  career().scan();
  const QString copiesInUse = useGameFolderCopies(context_.profile());

  // What a settings file held by another program left behind in an earlier run; a career
  // folder's go before the first save into it.
  for (const QString& file : {kStartUpSettingsFile, kSettingsBackup})
    context_.profile().removeLeftovers(file);

  if (!context_.profile().isPlainFile(kStartUpSettingsFile)) return fail();
  // Before the fatigue step writes: a first backup holds the file as the player had it
  // (hand-tuned fatigue values included), and without a backup nothing is written at all.
  // A settings file that another program holds is there: the player is told to wait.
  bool busy = false;
  if (!backup().makeIfMissing(&busy)) {
    if (!busy) return fail();
    context_.messages().show(QCoreApplication::translate("Form1", "出错"),
                             EditorContext::inUseLine(kStartUpSettingsFile) + u'\r' +
                                 QCoreApplication::translate("Form1", "请稍后再启动本程序。"));
    return false;
  }
  // Told only once the editor goes on, as the running game below.
  if (!copiesInUse.isEmpty())
    context_.messages().show(QCoreApplication::translate("Form1", "提示"), copiesInUse);
  // The game reads its settings when it starts and writes its careers when it saves.
  // clang-format off
  if (gameIsRunning(QDir::currentPath()))
    context_.messages().show(QCoreApplication::translate("Form1", "提示"), QCoreApplication::translate("Form1", "游戏正在运行。对设置的修改将在下次启动游戏时生效；现在修改的存档可能会在游戏存档时被覆盖。"));
  // clang-format on
  fatigue().setFromSettings();

  showInstructions();
  instructionsShown_ = true;
  return true;
}

void Form1::showInstructions() {
  // clang-format off
  control<QLabel>(QStringLiteral("Label9"))->setText(QCoreApplication::translate("Form1", "这次制作的修改器是基于修改Basic.cfg文件，使用前请备份你的Basic.cfg文件。文件所在位置为游戏目录下Data/cfg/文件夹内。"));
  control<QLabel>(QStringLiteral("Label10"))->setText(QCoreApplication::translate("Form1", "修改前请关闭游戏。将修改器放入游戏目录．修改后的潜艇，直接在生涯模式中有效。无需再修改存档。"));
  control<QLabel>(QStringLiteral("Label11"))->setText(QCoreApplication::translate("Form1", "请随时关注我们的网站，如果你有好的意见，你发现问题请给我留言。谢谢！"));
  // clang-format on
  // The tables date the page by the first version's day; the English page names this version.
  if (currentLanguage() == Language::English)
    control<QLabel>(QStringLiteral("Label13"))->setText(QCoreApplication::applicationVersion());
}

}  // namespace brakvell
