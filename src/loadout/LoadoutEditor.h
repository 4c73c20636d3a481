// Torpedo loadouts of the submarine classes: classes, periods, tubes, reserve and extra torpedoes.
#pragma once

#include <QString>
#include <QtGlobal>

namespace brakvell {

class EditorContext;
class ChoiceCombo;

class LoadoutEditor {
 public:
  explicit LoadoutEditor(EditorContext& context);
  LoadoutEditor(const LoadoutEditor&) = delete;
  LoadoutEditor& operator=(const LoadoutEditor&) = delete;

  // Fill the slot lists with `count` entries each, none selected.
  void P1(int count);
  void P2(int count);
  void P3(int count);

  // The choices carried from one reaction to the next.
  qint32 ClassIndex = 0;
  qint32 PeriodIndex = 0;
  qint32 TubeIndex = 0;
  QString TubeCode;
  qint32 ReserveIndex = 0;
  qint32 ReserveCount = 0;
  QString ReserveCode;
  qint32 ExtraIndex = 0;
  QString ExtraCode;

 private:
  // The reserve and the extra torpedoes: a slot list, a type list and the slot keys'
  // prefix, with the members that hold the latest slot choice and the code written.
  struct StoredTorpedoes {
    ChoiceCombo* slotList;
    ChoiceCombo* typeList;
    QString keyPrefix;
    qint32& index;
    QString& code;
  };

  void classChosen();
  void periodChosen();
  void tubeChosen();
  void tubeTypeChosen();
  void reserveCountChosen();
  void slotChosen(StoredTorpedoes& torpedoes);
  void slotTypeChosen(StoredTorpedoes& torpedoes);

  static void fill(ChoiceCombo* list, int count, const QString& suffix);
  QString section() const;
  QString slotKey(const QString& prefix, int slot) const;
  QString read(const QString& key);
  void write(const QString& key, const QString& value);

  EditorContext& context_;
  ChoiceCombo* Combo1;   // classes
  ChoiceCombo* Combo2;   // periods
  ChoiceCombo* Combo3;   // fore tubes
  ChoiceCombo* Combo4;   // their types
  ChoiceCombo* Combo5;   // reserve torpedoes
  ChoiceCombo* Combo6;   // their types
  ChoiceCombo* Combo7;   // extra torpedoes
  ChoiceCombo* Combo8;   // their types
  ChoiceCombo* Combo14;  // reserve count
  StoredTorpedoes reserve_;
  StoredTorpedoes extra_;
};

}  // namespace brakvell
