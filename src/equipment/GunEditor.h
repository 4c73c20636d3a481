// Availability dates and ammunition counts of the deck and anti-aircraft guns.
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brakvell {

class EditorContext;
class ChoiceCombo;

// Position of a stored year in Combo10: 1939 to 1945 give 0 to 6; any other number, and a
// text that is not a number, give none.
std::optional<int> Subyear(const QString& year);
// Position of a stored month in Combo11: exactly "1" to "12" give 0 to 11; no trimming.
std::optional<int> SubMouth(const QString& month);

class GunEditor : public QObject {
 public:
  explicit GunEditor(EditorContext& context);

  // The position in Combo9 of the gun chosen last.
  int GunIndex = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void gunChoice();
  void yearChoice();
  void monthChoice();
  void confirm();
  void showStored(ChoiceCombo* combo, std::optional<int> index, bool mayWrite);
  void showCounts();
  QString read(const QString& key);
  void write(const QString& key, const QString& value);

  EditorContext& context_;
  ChoiceCombo* combo9_;
  ChoiceCombo* combo10_;
  ChoiceCombo* combo11_;
  QPushButton* command2_;
  // Per ammunition type, in the order of kAmmoTypes: its count's label and text box.
  std::array<QLabel*, 4> countLabels_;
  std::array<QLineEdit*, 4> countBoxes_;
  // Off while the gun choice shows a date it must not write back.
  bool dateChoiceWrites_ = true;
};

}  // namespace brakvell
