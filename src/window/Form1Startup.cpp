// The window's start: the start-up sequence, then the instructions page; the start-up's
// notices once the window is shown.
#include <QCoreApplication>
#include <QDir>
#include <QLabel>

#include <utility>

#include "app/Language.h"
#include "window/Form1.h"
#include "window/RunningGame.h"
#include "window/StartupSequence.h"

namespace brakvell {

bool Form1::startUp(std::future<bool> running) {
  if (!running.valid()) running = checkGameIsRunning(QDir::currentPath());
  startup_ = std::make_unique<StartupSequence>(context_, career(), backup(), fatigue(),
                                               std::move(running));
  if (!startup_->run()) {
    startup_.reset();
    return false;
  }
  showInstructions();
  instructionsShown_ = true;
  return true;
}

bool Form1::showStartupNotices(bool wait) {
  if (!startup_ || !startup_->showNotices(wait)) return !startup_;
  startup_.reset();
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
