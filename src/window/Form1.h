// The program's one window: every control of the four pages, and the subsystems that
// own the controls' reactions.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "app/EditorContext.h"
#include "app/Language.h"

namespace brakvell {

class Messages;
class LoadoutEditor;
class EquipmentDates;
class GunEditor;
class FatigueSwitch;
class CareerEditor;
class SettingsBackup;
class SavedSign;
class StartupSequence;

class Form1 : public QWidget {
  Q_OBJECT
 public:
  explicit Form1(Messages& messages, QWidget* parent = nullptr);
  ~Form1() override;

  // The control with that object name. Every control of the window exists from
  // construction on; a missing name or the wrong type stops the program, as the editors'.
  template <class T>
  T* control(const QString& name) const {
    return context_.control<T>(name);
  }

  // What the editors are given: the controls, their reactions, the profile store and the
  // message boxes.
  EditorContext& context() { return context_; }

  // The start-up sequence, run once before the window is shown. Returns false when it
  // has shown its message and the program must end. `running` is the running-game check
  // (checkGameIsRunning) when it was started before the window was made; else it starts here.
  bool startUp(std::future<bool> running = {});
  // The start-up's notices, once the window is shown: one after another, modal to it. Without
  // `wait`, the running game's only if its check has answered. True when none is left to come.
  bool showStartupNotices(bool wait = true);

  LoadoutEditor& loadout() { return *loadout_; }
  FatigueSwitch& fatigue() { return *fatigue_; }
  CareerEditor& career() { return *career_; }
  SettingsBackup& backup() { return *backup_; }
  SavedSign& savedSign() { return *savedSign_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void buildLanguageSwitch();
  void buildMyChanges();
  void placePageControls();
  void fitPage(int page);
  // The fonts of the window's language, on the window and the controls with fonts of their
  // own, when it is not the one they are in; true when they changed.
  bool setFonts();
  void placeInLanguage();
  // Every text of the program's own in the window's language: captions, the program's list
  // entries (their selection kept), the instructions once shown and the switch.
  void retranslate();
  void showInstructions();
  void switchLanguage();

  EditorContext context_;
  bool pagesPlaced_ = false;
  QPoint pageOffset_;  // of the page controls' places from the tab control's corner
  bool instructionsShown_ = false;
  std::optional<Language> fontsLanguage_;
  std::vector<bool> pagesFitted_;  // labels fitted to their texts, by page
  std::unique_ptr<LoadoutEditor> loadout_;
  std::unique_ptr<EquipmentDates> equipmentDates_;
  std::unique_ptr<GunEditor> guns_;
  std::unique_ptr<FatigueSwitch> fatigue_;
  std::unique_ptr<CareerEditor> career_;
  std::unique_ptr<SettingsBackup> backup_;
  std::unique_ptr<StartupSequence> startup_;  // from startUp() to showStartupNotices()
  std::unique_ptr<SavedSign> savedSign_;
};

}  // namespace brakvell
