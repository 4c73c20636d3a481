// The program's one window: every control of the four pages, and the subsystems that
// own the controls' reactions.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "app/Messages.h"
#include "profile/ProfileStore.h"

class QAbstractButton;

namespace brakvell {

class ChoiceCombo;
class ChoiceList;
class ChoiceCheck;
class LoadoutEditor;
class EquipmentDates;
class GunEditor;
class FatigueSwitch;
class CareerEditor;
class SettingsBackup;

class Form1 : public QWidget {
  Q_OBJECT
 public:
  explicit Form1(Messages& messages, QWidget* parent = nullptr);
  ~Form1() override;

  // The control with that object name. Every control of the window exists from
  // construction on; asking for a missing name or the wrong type is a programming error.
  template <class T>
  T* control(const QString& name) const {
    T* found = findChild<T*>(name);
    Q_ASSERT_X(found, "Form1::control", qPrintable(name));
    return found;
  }

  ProfileStore& profile() { return profile_; }
  Messages& messages() { return messages_; }

  QString GetINI(const QString& section, const QString& key, const QString& file) {
    return profile_.GetINI(section, key, file);
  }
  bool holdsValue(const QString& section, const QString& key, const QString& file) {
    return profile_.holdsValue(section, key, file);
  }
  QStringList GetINIs(const QString& section, const QStringList& keys, const QString& file) {
    return profile_.GetINIs(section, keys, file);
  }
  bool WriteINI(const QString& section, const QString& key, const QString& value,
                const QString& file) {
    return profile_.WriteINI(section, key, value, file);
  }

  // Runs `reaction` as one reaction of the program: one profile edit, committed at its
  // end (nested reactions share it), and a failed write reported in one message box.
  void react(const std::function<void()>& reaction);

  // Wire a control's reaction; each runs through react().
  void onChoice(ChoiceCombo* combo, std::function<void()> reaction);
  void onChoice(ChoiceList* list, std::function<void()> reaction);
  void onChoice(ChoiceCheck* check, std::function<void()> reaction);
  void onClick(QAbstractButton* button, std::function<void()> reaction);

  // The start-up sequence, run once before the window is shown. Returns false when it
  // has shown its message and the program must end.
  bool startUp();

  LoadoutEditor& loadout() { return *loadout_; }
  EquipmentDates& equipmentDates() { return *equipmentDates_; }
  GunEditor& guns() { return *guns_; }
  FatigueSwitch& fatigue() { return *fatigue_; }
  CareerEditor& career() { return *career_; }
  SettingsBackup& backup() { return *backup_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildControls();
  void placePageControls();
  void reportFailures(const std::vector<WriteFailure>& failures);

  Messages& messages_;
  ProfileStore profile_;
  bool pagesPlaced_ = false;
  std::vector<bool> pagesFitted_;  // labels fitted to their texts, by page
  std::unique_ptr<LoadoutEditor> loadout_;
  std::unique_ptr<EquipmentDates> equipmentDates_;
  std::unique_ptr<GunEditor> guns_;
  std::unique_ptr<FatigueSwitch> fatigue_;
  std::unique_ptr<CareerEditor> career_;
  std::unique_ptr<SettingsBackup> backup_;
};

}  // namespace brakvell
