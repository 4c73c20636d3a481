#include "loadout/LoadoutEditor.h"

#include <QCoreApplication>

#include <optional>

#include "app/ChoiceWidgets.h"
#include "app/EditorContext.h"
#include "app/GameFiles.h"
#include "app/Numbers.h"
#include "loadout/LoadoutTables.h"
#include "loadout/TorpedoTypes.h"

namespace brakvell {

namespace {

// Key prefixes: the slot keys append the period and the slot number.
const QString kForeTube = QStringLiteral("ForeTube");
const QString kForeResIntern = QStringLiteral("ForeResIntern");
const QString kForeResExtra = QStringLiteral("ForeResExtra");

// No class has nearly this many slots; a larger count is a damaged file, and listing it
// would take the memory of millions of entries.
constexpr int kMostSlots = 1000;

// A count key's whole number; nothing when it is missing, malformed or beyond kMostSlots.
std::optional<int> countOf(const QString& text) {
  const std::optional<int> count = toWholeNumber(text);
  if (count && *count > kMostSlots) return std::nullopt;
  return count;
}

}  // namespace

LoadoutEditor::LoadoutEditor(EditorContext& context)
    : context_(context),
      classList_(context.control<ChoiceCombo>("Combo1")),
      periodList_(context.control<ChoiceCombo>("Combo2")),
      tubeList_(context.control<ChoiceCombo>("Combo3")),
      tubeTypeList_(context.control<ChoiceCombo>("Combo4")),
      reserveSlotList_(context.control<ChoiceCombo>("Combo5")),
      reserveTypeList_(context.control<ChoiceCombo>("Combo6")),
      extraSlotList_(context.control<ChoiceCombo>("Combo7")),
      extraTypeList_(context.control<ChoiceCombo>("Combo8")),
      reserveCountList_(context.control<ChoiceCombo>("Combo14")),
      reserve_{reserveSlotList_, reserveTypeList_, kForeResIntern},
      extra_{extraSlotList_, extraTypeList_, kForeResExtra} {
  // After a failed write the page shows the file again.
  const auto showFile = [this] { reread(); };
  context.onChoice(classList_, [this] { classChosen(); });
  context.onChoice(
      periodList_, [this] { periodChosen(); }, showFile);
  context.onChoice(tubeList_, [this] { tubeChosen(); });
  context.onChoice(
      tubeTypeList_, [this] { tubeTypeChosen(); }, showFile);
  context.onChoice(reserveSlotList_, [this] { slotChosen(reserve_); });
  context.onChoice(
      reserveTypeList_, [this] { slotTypeChosen(reserve_); }, showFile);
  context.onChoice(
      reserveCountList_, [this] { reserveCountChosen(); }, showFile);
  context.onChoice(extraSlotList_, [this] { slotChosen(extra_); });
  context.onChoice(
      extraTypeList_, [this] { slotTypeChosen(extra_); }, showFile);
  context.onReread(showFile);
}

void LoadoutEditor::classChosen() {
  classIndex_ = classList_->selectedIndex();
  tubeList_->clearEntries();
  reserveSlotList_->clearEntries();
  extraSlotList_->clearEntries();
  periodList_->clearEntries();
  tubeTypeList_->setEnabled(false);
  reserveTypeList_->setEnabled(false);
  extraTypeList_->setEnabled(false);
  reserveCountList_->setEnabled(false);
  for (const QString& year : storedPeriods()) periodList_->addEntry(year);
}

// Up to eight periods, ending at the first missing year.
QStringList LoadoutEditor::storedPeriods() {
  QStringList years;
  for (int period = 0; period < 8; ++period) {
    const QString year = read(QStringLiteral("Year") + QString::number(period));
    if (year.isEmpty()) break;
    years.append(year);
  }
  return years;
}

void LoadoutEditor::periodChosen() {
  const bool fixedCount = chosenClass().fixedReserveCount;
  reserveCountList_->setEnabled(!fixedCount);
  periodIndex_ = periodList_->selectedIndex();
  fillTubeSlots(countOf(read(QStringLiteral("ForeTubes"))).value_or(0));
  const std::optional<int> reserveCount = countOf(read(kForeResIntern));
  if (!fixedCount) {
    // Runs reserveCountChosen() nested when the shown count changes; a count that is not
    // one of the entries leaves the list without a selection.
    reserveCountList_->selectFromCode(
        reserveCount ? reserveCountPosition(*reserveCount).value_or(-1) : -1);
  }
  fillReserveSlots(reserveCount.value_or(0));
  fillExtraSlots(countOf(read(kForeResExtra)).value_or(0));
}

void LoadoutEditor::tubeChosen() {
  tubeIndex_ = tubeList_->selectedIndex();
  tubeTypeList_->setEnabled(true);
  tubeTypeList_->setShownText(torpedoName(read(slotKey(kForeTube, tubeIndex_))));
}

void LoadoutEditor::tubeTypeChosen() {
  // A new period leaves the type list enabled but no tube chosen.
  if (tubeList_->selectedIndex() < 0) {
    context_.messages().show(tr("错误"), tr("请先选择潜艇"));
    return;
  }
  write(slotKey(kForeTube, tubeIndex_), typeCode(tubeTypeList_->selectedIndex()));
}

void LoadoutEditor::reserveCountChosen() {
  reserveCount_ = kReserveCounts.at(size_t(reserveCountList_->selectedIndex()));
  write(kForeResIntern, QString::number(reserveCount_));
  fill(reserveSlotList_, reserveCount_, QT_TR_NOOP("第%1备用鱼雷管"));
  // Only this period's empty slots get a torpedo; slots above a lowered count stay as stored.
  for (int slot = 0; slot < reserveCount_; ++slot) {
    const QString key = slotKey(kForeResIntern, slot);
    if (read(key).isEmpty()) write(key, QStringLiteral("0"));
  }
}

void LoadoutEditor::slotChosen(StoredTorpedoes& torpedoes) {
  torpedoes.typeList->setEnabled(true);
  torpedoes.slot = torpedoes.slotList->selectedIndex();
  torpedoes.typeList->setShownText(torpedoName(read(slotKey(torpedoes.keyPrefix, torpedoes.slot))));
}

void LoadoutEditor::slotTypeChosen(StoredTorpedoes& torpedoes) {
  // The slot of the latest slot choice, even when a refilled slot list shows none.
  write(slotKey(torpedoes.keyPrefix, torpedoes.slot),
        typeCode(torpedoes.typeList->selectedIndex()));
}

void LoadoutEditor::reread() {
  if (classList_->selectedIndex() < 0) return;
  const QStringList periods = storedPeriods();
  const int period = periodList_->selectedIndex();
  QStringList shown;
  for (int i = 0; i < periodList_->count(); ++i) shown.append(periodList_->itemText(i));
  if (shown != periods) {
    periodList_->clearEntries();
    for (const QString& year : periods) periodList_->addEntry(year);
    if (period < periods.size()) periodList_->setCurrentIndex(period);
  }
  if (periodList_->selectedIndex() < 0) {
    // The chosen period is gone: the page as a class choice leaves it.
    if (period >= 0) {
      for (ChoiceCombo* list : {tubeList_, reserveSlotList_, extraSlotList_}) list->clearEntries();
      for (ChoiceCombo* list : {tubeTypeList_, reserveTypeList_, extraTypeList_, reserveCountList_})
        list->setEnabled(false);
    }
    return;
  }
  refillKeeping(tubeList_, &LoadoutEditor::fillTubeSlots,
                countOf(read(QStringLiteral("ForeTubes"))).value_or(0));
  const std::optional<int> reserveCount = countOf(read(kForeResIntern));
  if (!chosenClass().fixedReserveCount) showReserveCount(reserveCount);
  refillKeeping(reserveSlotList_, &LoadoutEditor::fillReserveSlots, reserveCount.value_or(0));
  refillKeeping(extraSlotList_, &LoadoutEditor::fillExtraSlots,
                countOf(read(kForeResExtra)).value_or(0));
  // A type list shows the slot a type choice would write: the tube list's own choice, the
  // stored torpedoes' latest slot choice.
  if (tubeList_->selectedIndex() >= 0)
    showStoredType(tubeTypeList_, kForeTube, tubeList_->selectedIndex());
  for (const StoredTorpedoes* torpedoes : {&reserve_, &extra_})
    if (torpedoes->typeList->isEnabled())
      showStoredType(torpedoes->typeList, torpedoes->keyPrefix, torpedoes->slot);
}

// setCurrentIndex(), unlike a choice, runs no reaction.
void LoadoutEditor::showReserveCount(const std::optional<int>& count) {
  reserveCountList_->setCurrentIndex(count ? reserveCountPosition(*count).value_or(-1) : -1);
}

void LoadoutEditor::refillKeeping(ChoiceCombo* list, void (LoadoutEditor::*refill)(int),
                                  int count) {
  const int selected = list->selectedIndex();
  (this->*refill)(count);
  if (selected < list->count()) list->setCurrentIndex(selected);
}

void LoadoutEditor::showStoredType(ChoiceCombo* typeList, const QString& prefix, int slot) {
  typeList->setShownText(torpedoName(read(slotKey(prefix, slot))));
}

void LoadoutEditor::fillTubeSlots(int count) { fill(tubeList_, count, QT_TR_NOOP("第%1鱼雷管")); }

void LoadoutEditor::fillReserveSlots(int count) {
  fill(reserveSlotList_, count, QT_TR_NOOP("第%1备用鱼雷"));
}

void LoadoutEditor::fillExtraSlots(int count) {
  fill(extraSlotList_, count, QT_TR_NOOP("第%1额外鱼雷"));
}

void LoadoutEditor::fill(ChoiceCombo* list, int count, const char* text) {
  slotTexts_[list] = text;
  const QString entry = tr(text);
  list->clearEntries();
  for (int k = 1; k <= count; ++k) list->addEntry(entry.arg(k));
}

void LoadoutEditor::retranslate() {
  for (const auto& [list, text] : slotTexts_) {
    const QString entry = tr(text);
    for (int i = 0; i < list->count(); ++i) list->setItemText(i, entry.arg(i + 1));
  }
}

QString LoadoutEditor::slotKey(const QString& prefix, int slot) const {
  return prefix + QString::number(periodIndex_) + QString::number(slot);
}

const SubmarineClass& LoadoutEditor::chosenClass() const {
  return kSubmarineClasses.at(size_t(classIndex_));
}

QString LoadoutEditor::section() const { return QLatin1String(chosenClass().section); }

QString LoadoutEditor::read(const QString& key) {
  return context_.profile().readValue(section(), key, kSettingsFile);
}

void LoadoutEditor::write(const QString& key, const QString& value) {
  context_.profile().writeValue(section(), key, value, kSettingsFile);
}

}  // namespace brakvell
