// The start-up sequence, run once before the window is shown: its steps in order, and the
// notices it gathered, shown once the window is.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <future>
#include <optional>

namespace brakvell {

class CareerEditor;
class EditorContext;
class FatigueSwitch;
class SettingsBackup;

class StartupSequence {
  Q_DECLARE_TR_FUNCTIONS(StartupSequence)

 public:
  // `running` is the running-game check (checkGameIsRunning), started before; its answer is
  // taken only when the notices are shown.
  StartupSequence(EditorContext& context, CareerEditor& career, SettingsBackup& backup,
                  FatigueSwitch& fatigue, std::future<bool> running);

  // Runs every step. Returns false when it has shown its message and the program must end.
  bool run();
  // After a run() that passed, once the window is shown (their boxes are modal to it): the
  // notices run() gathered, and the running game's when its check has answered (waited for
  // when `wait`), one after another, each once. True when none is left to come.
  bool showNotices(bool wait);

 private:
  // The notices for the player, each a "提示" box, in the order they are shown.
  using Notices = QStringList;

  // The steps that can end the program, with the notices gathered on the way; none when the
  // program must end (its message shown). A notice is thus never followed by an end.
  std::optional<Notices> prepare();
  // The game folder's copies in a protected folder: the notice that they are in use, if so.
  std::optional<QString> useGameFolderCopies();
  void removeLeftovers();
  // Opens the game folder's change record, before anything is written: the notice that
  // another program replaced the settings since the editor's last write, if so.
  std::optional<QString> openChangeRecord();
  bool makeBackup();
  // The one place a notice is shown.
  void showNotice(const QString& text);
  // The message of a start without a game folder; always false.
  bool endWithoutGameFolder();

  EditorContext& context_;
  CareerEditor& career_;
  SettingsBackup& backup_;
  FatigueSwitch& fatigue_;
  std::future<bool> running_;
  Notices notices_;
};

}  // namespace brakvell
