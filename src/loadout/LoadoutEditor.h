// Torpedo loadouts of the submarine classes: classes, periods, tubes, reserve and extra torpedoes.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <map>
#include <optional>

namespace brakvell {

class EditorContext;
class ChoiceCombo;
struct SubmarineClass;

class LoadoutEditor {
  Q_DECLARE_TR_FUNCTIONS(LoadoutEditor)

 public:
  explicit LoadoutEditor(EditorContext& context);
  LoadoutEditor(const LoadoutEditor&) = delete;
  LoadoutEditor& operator=(const LoadoutEditor&) = delete;

  // The choices carried from one reaction to the next: the positions of the class, the
  // period and the fore tube chosen last, and the reserve count chosen last.
  qint32 classIndex() const { return classIndex_; }
  qint32 periodIndex() const { return periodIndex_; }
  qint32 tubeIndex() const { return tubeIndex_; }
  qint32 reserveCount() const { return reserveCount_; }

  // The slot lists' entries in the window's language, each list keeping its selection.
  void retranslate();

  // The chosen class's periods, and for the chosen period its slots, reserve count and
  // the chosen slots' types, as the settings file holds them now; each list keeps its
  // selection where the file still has it. Runs no reaction and writes nothing.
  void reread();

 private:
  // The reserve and the extra torpedoes: a slot list, a type list, the slot keys' prefix
  // and the slot chosen last.
  struct StoredTorpedoes {
    ChoiceCombo* slotList;
    ChoiceCombo* typeList;
    QString keyPrefix;
    qint32 slot = 0;
  };

  void classChosen();
  void periodChosen();
  void tubeChosen();
  void tubeTypeChosen();
  void reserveCountChosen();
  void slotChosen(StoredTorpedoes& torpedoes);
  void slotTypeChosen(StoredTorpedoes& torpedoes);
  // Year0, Year1, … up to the first empty one, at most eight.
  QStringList storedPeriods();
  void showReserveCount(const std::optional<int>& count);
  // Refills `list` by `refill` with `count` entries, keeping its selection when in range.
  void refillKeeping(ChoiceCombo* list, void (LoadoutEditor::*refill)(int), int count);
  void showStoredType(ChoiceCombo* typeList, const QString& prefix, int slot);

  // Fill a slot list with `count` entries, none selected.
  void fillTubeSlots(int count);
  void fillReserveSlots(int count);
  void fillExtraSlots(int count);
  // `text` is the entry's source text, with %1 for the slot's number from 1.
  void fill(ChoiceCombo* list, int count, const char* text);
  // The class chosen last, and its section.
  const SubmarineClass& chosenClass() const;
  QString section() const;
  QString slotKey(const QString& prefix, int slot) const;
  QString read(const QString& key);
  void write(const QString& key, const QString& value);

  EditorContext& context_;
  ChoiceCombo* classList_;         // Combo1
  ChoiceCombo* periodList_;        // Combo2
  ChoiceCombo* tubeList_;          // Combo3, the fore tubes
  ChoiceCombo* tubeTypeList_;      // Combo4
  ChoiceCombo* reserveSlotList_;   // Combo5
  ChoiceCombo* reserveTypeList_;   // Combo6
  ChoiceCombo* extraSlotList_;     // Combo7
  ChoiceCombo* extraTypeList_;     // Combo8
  ChoiceCombo* reserveCountList_;  // Combo14
  qint32 classIndex_ = 0;
  qint32 periodIndex_ = 0;
  qint32 tubeIndex_ = 0;
  qint32 reserveCount_ = 0;
  StoredTorpedoes reserve_;
  StoredTorpedoes extra_;
  // The source text each slot list was filled with last; the reserve's has two.
  std::map<ChoiceCombo*, const char*> slotTexts_;
};

}  // namespace brakvell
