#include "window/Program.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include <chrono>
#include <future>
#include <utility>

#include "app/GameFiles.h"
#include "app/Messages.h"
#include "app/ProgramSettings.h"
#include "profile/ProfileStore.h"
#include "profile/SystemPath.h"
#include "window/Form1.h"
#include "window/NoGameFolder.h"
#include "window/RunningGame.h"

namespace brakvell {

namespace {

// The start-up's own test, made on the folder before it becomes the working directory.
bool holdsSettings(const QString& folder) {
  return ProfileStore().isPlainFile(QDir(folder).filePath(kStartUpSettingsFile));
}

// The folder dialog, opened at `start`; empty when the player cancels it.
QString askForFolder(const QString& start) {
  QFileDialog dialog(nullptr, QCoreApplication::translate("Program", "选择游戏目录"), start);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  // Without a screen (the offscreen platform) no desktop's own dialog either: Qt's, always.
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

// Asks until the player chooses a game folder, and enters it; false when they cancel.
bool enterChosenFolder(Messages& messages) {
  QString start = ProgramSettings::value(kLastGameFolderKey);
  if (start.isEmpty() || !QDir(start).exists()) start = QDir::homePath();
  for (;;) {
    const QString chosen = askForFolder(start);
    if (chosen.isEmpty()) return false;
    if (holdsSettings(chosen) && QDir::setCurrent(chosen)) return true;
    messages.show(QCoreApplication::translate("Program", "出错"),
                  QCoreApplication::translate(
                      "Program", "所选目录中没有找到data/cfg/basic.cfg文件，请选择游戏目录"));
    start = chosen;
  }
}

// Makes the game folder the working directory, where the start-up sequence and every
// reaction find the game's files.
bool enterGameFolder(const GameFolder& start, Messages& messages) {
  switch (start.way) {
    case GameFolder::Way::WorkingDirectory:
      return true;
    case GameFolder::Way::Named:
      if (QDir::setCurrent(start.folder)) return true;
      // Qt enters no folder of Wine's spelling (\\?\unix\...): the system's path of it, then.
      if (const QString resolved = resolvedSystemPath(start.folder);
          !resolved.isEmpty() && QDir::setCurrent(resolved))
        return true;
      showNoGameFolder(messages);  // a folder that cannot be entered is none either
      return false;
    case GameFolder::Way::Chosen:
      return enterChosenFolder(messages);
  }
  return false;
}

// The running-game check of the folder entered, on its own thread while the window is built.
std::future<bool> checkEnteredFolder() { return checkGameIsRunning(QDir::currentPath()); }

int run(Form1& window, std::future<bool> running) {
  if (!window.startUp(std::move(running))) return 1;
  ProgramSettings::remember(kLastGameFolderKey, QDir::currentPath(), window.context().messages());
  window.show();
  // Nothing after this ends the program: the notices may come, centred on the window. The
  // running game's waits for its check without holding up the window's first frame.
  if (!window.showStartupNotices(false)) {
    auto* poll = new QTimer(&window);
    poll->setInterval(std::chrono::milliseconds(10));
    QObject::connect(poll, &QTimer::timeout, &window, [&window, poll] {
      poll->stop();  // a notice's box runs an event loop of its own
      if (window.showStartupNotices(false))
        poll->deleteLater();
      else
        poll->start();
    });
    poll->start();
  }
  return QApplication::exec();
}

}  // namespace

std::optional<GameFolder> gameFolderFromArguments(const QStringList& arguments) {
  if (arguments.isEmpty()) return GameFolder{};
  if (arguments.size() > 1) return std::nullopt;
  const QString& argument = arguments.constFirst();
  if (argument == QLatin1String("--choose")) return GameFolder{GameFolder::Way::Chosen, {}};
  if (argument.startsWith(u'-')) return std::nullopt;
  return GameFolder{GameFolder::Way::Named, argument};
}

int runProgram(const GameFolder& start) {
  // The window takes its boxes when it is made, and shows none before it starts up; a box
  // of the folder's choice comes before the window.
  MessageBoxes boxes;
  if (!enterGameFolder(start, boxes)) return 1;
  std::future<bool> running = checkEnteredFolder();
  Form1 window(boxes);
  boxes.setParentWidget(&window);
  return run(window, std::move(running));
}

int runProgram(Messages& messages, const GameFolder& start) {
  if (!enterGameFolder(start, messages)) return 1;
  std::future<bool> running = checkEnteredFolder();
  Form1 window(messages);
  return run(window, std::move(running));
}

}  // namespace brakvell
