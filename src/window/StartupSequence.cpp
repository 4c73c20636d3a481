#include "window/StartupSequence.h"

#include <QDir>

#include <chrono>
#include <utility>

#include "app/EditorContext.h"
#include "app/GameFiles.h"
#include "app/ProgramSettings.h"
#include "career/CareerEditor.h"
#include "equipment/FatigueSwitch.h"
#include "profile/VirtualStore.h"
#include "window/NoGameFolder.h"
#include "window/SettingNames.h"
#include "window/SettingsBackup.h"

namespace brakvell {

StartupSequence::StartupSequence(EditorContext& context, CareerEditor& career,
                                 SettingsBackup& backup, FatigueSwitch& fatigue,
                                 std::future<bool> running)
    : context_(context),
      career_(career),
      backup_(backup),
      fatigue_(fatigue),
      running_(std::move(running)) {}

bool StartupSequence::run() {
  std::optional<Notices> notices = prepare();
  if (!notices) return false;
  notices_ = std::move(*notices);
  fatigue_.setFromSettings();
  return true;
}

bool StartupSequence::showNotices(bool wait) {
  const bool answered = running_.valid() && (wait || running_.wait_for(std::chrono::seconds(0)) ==
                                                         std::future_status::ready);
  // The game reads its settings when it starts and writes its careers when it saves.
  // clang-format off
  if (answered && running_.get())
    notices_ << tr("游戏正在运行。对设置的修改将在下次启动游戏时生效；现在修改的存档可能会在游戏存档时被覆盖。");
  // clang-format on
  // A box runs an event loop of its own, in which this may be asked again: each notice once.
  for (const QString& notice : std::exchange(notices_, {})) showNotice(notice);
  return !running_.valid();
}

std::optional<StartupSequence::Notices> StartupSequence::prepare() {
  Notices notices;
  career_.scan();
  if (const std::optional<QString> copies = useGameFolderCopies()) notices << *copies;
  if (const QString refused = ProgramSettings::takeRefusalNotice(); !refused.isEmpty())
    notices << refused;
  removeLeftovers();
  if (!context_.profile().isPlainFile(kStartUpSettingsFile)) {
    endWithoutGameFolder();
    return std::nullopt;
  }
  if (!makeBackup()) return std::nullopt;
  if (const std::optional<QString> replaced = openChangeRecord()) notices << *replaced;
  return notices;
}

std::optional<QString> StartupSequence::openChangeRecord() {
  ChangeRecord& record = context_.record();
  record.setNamer([](const QString& section, const QString& key) {
    return SettingNames::name(section, key, false);
  });
  record.open(QDir::currentPath());
  if (!record.settingsReplaced()) return std::nullopt;
  // clang-format off
  return tr("设置文件basic.cfg在本程序上次修改之后被其他程序替换或更改过（例如安装或卸载了模组，或游戏更新了）。你的修改可以在“我的修改”中重新应用。");
  // clang-format on
}

// In a protected game folder the game reads the copies Windows keeps of its files, and so
// must the editor: an edit of the file in the game folder would never reach the game.
std::optional<QString> StartupSequence::useGameFolderCopies() {
  const auto store = virtualStoreOf(QDir::currentPath());
  if (!store) return std::nullopt;
  context_.profile().setCopiesFolder(store->copies);
  if (!context_.profile().usesCopy(kStartUpSettingsFile) &&
      !context_.profile().usesCopy(kSettingsBackupAsTested))
    return std::nullopt;
  // clang-format off
  return tr("游戏目录位于受保护的文件夹中，游戏实际读取的是VirtualStore中的副本。修改器将修改副本：\n%1\n而不是游戏目录中的文件：\n%2")
      .arg(store->copies, store->folder);
  // clang-format on
}

// What a settings file held by another program left behind in an earlier run; a career
// folder's go before the first save into it.
void StartupSequence::removeLeftovers() {
  for (const QString& file : {kStartUpSettingsFile, kSettingsBackup})
    context_.profile().removeLeftovers(file);
}

// Before the fatigue step writes: a first backup holds the file as the player had it
// (hand-tuned fatigue values included), and without a backup nothing is written at all.
// A settings file that another program holds is there: the player is told to wait.
bool StartupSequence::makeBackup() {
  bool busy = false;
  if (backup_.makeIfMissing(&busy)) return true;
  if (!busy) return endWithoutGameFolder();
  context_.messages().show(
      tr("出错"), EditorContext::inUseLine(context_.profile().shownPath(kStartUpSettingsFile)) +
                      u'\r' + tr("请稍后再启动本程序。"));
  return false;
}

void StartupSequence::showNotice(const QString& text) {
  context_.messages().show(tr("提示"), text);
}

bool StartupSequence::endWithoutGameFolder() {
  showNoGameFolder(context_.messages());
  return false;
}

}  // namespace brakvell
