// Availability dates and ammunition counts of the deck and anti-aircraft guns.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brakvell {

class EditorContext;
class ChoiceCombo;

// Position of a stored year in the year list (Combo10): 1939 to 1945 give 0 to 6; any
// other number, and a text that is not a number, give none.
std::optional<int> yearPosition(const QString& year);
// Position of a stored month in the month list (Combo11): exactly "1" to "12" give 0 to 11;
// no trimming.
std::optional<int> monthPosition(const QString& month);

class GunEditor : public QObject {
  Q_DECLARE_TR_FUNCTIONS(GunEditor)

 public:
  explicit GunEditor(EditorContext& context);

  // Once a gun is chosen: its year, month and counts as the settings file holds them now,
  // shown without writing; the next confirm compares with these counts.
  void reread();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void gunChosen();
  void yearChosen();
  void monthChosen();
  void confirmPressed();
  void showStored(ChoiceCombo* combo, std::optional<int> index, bool mayWrite);
  // The stored year and month in their lists as the gun choice shows them, writing nothing.
  void showDate();
  // Reads the gun's counts into their boxes, keeping them as read.
  void showCounts();
  void readCounts();
  // Counts typed and not saved: Enter saves them, and the question before they are dropped.
  void keepTypedCounts();
  bool countsPending() const;
  void dropTypedCounts();
  QString section() const;  // the chosen gun's
  QString read(const QString& key);
  void write(const QString& key, const QString& value);

  EditorContext& context_;
  ChoiceCombo* gunList_;        // Combo9
  ChoiceCombo* yearList_;       // Combo10
  ChoiceCombo* monthList_;      // Combo11
  QPushButton* confirmButton_;  // Command2
  int gunIndex_ = 0;            // the position of the gun chosen last
  // Per ammunition type, in the order of kAmmoTypes: its count's label and text box.
  std::array<QLabel*, 4> countLabels_;
  std::array<QLineEdit*, 4> countBoxes_;
  // The chosen gun's counts as last read, in the order of kAmmoTypes: a confirm writes
  // only over these.
  QStringList shownCounts_;
  // Off while the gun choice shows a date it must not write back.
  bool dateChoiceWrites_ = true;
};

}  // namespace brakvell
