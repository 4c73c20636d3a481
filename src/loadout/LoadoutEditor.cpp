#include "loadout/LoadoutEditor.h"

#include <optional>

#include "app/ChoiceWidgets.h"
#include "app/EditorContext.h"
#include "app/GameFiles.h"
#include "app/Numbers.h"
#include "loadout/TorpedoTypes.h"

namespace brakvell {

namespace {

const QString kXXI = QStringLiteral("XXI");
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
      Combo1(context.control<ChoiceCombo>("Combo1")),
      Combo2(context.control<ChoiceCombo>("Combo2")),
      Combo3(context.control<ChoiceCombo>("Combo3")),
      Combo4(context.control<ChoiceCombo>("Combo4")),
      Combo5(context.control<ChoiceCombo>("Combo5")),
      Combo6(context.control<ChoiceCombo>("Combo6")),
      Combo7(context.control<ChoiceCombo>("Combo7")),
      Combo8(context.control<ChoiceCombo>("Combo8")),
      Combo14(context.control<ChoiceCombo>("Combo14")),
      reserve_{Combo5, Combo6, kForeResIntern, ReserveIndex, ReserveCode},
      extra_{Combo7, Combo8, kForeResExtra, ExtraIndex, ExtraCode} {
  context.onChoice(Combo1, [this] { classChosen(); });
  context.onChoice(Combo2, [this] { periodChosen(); });
  context.onChoice(Combo3, [this] { tubeChosen(); });
  context.onChoice(Combo4, [this] { tubeTypeChosen(); });
  context.onChoice(Combo5, [this] { slotChosen(reserve_); });
  context.onChoice(Combo6, [this] { slotTypeChosen(reserve_); });
  context.onChoice(Combo14, [this] { reserveCountChosen(); });
  context.onChoice(Combo7, [this] { slotChosen(extra_); });
  context.onChoice(Combo8, [this] { slotTypeChosen(extra_); });
}

void LoadoutEditor::classChosen() {
  ClassIndex = Combo1->selectedIndex();
  Combo3->clearEntries();
  Combo5->clearEntries();
  Combo7->clearEntries();
  Combo2->clearEntries();
  Combo4->setEnabled(false);
  Combo6->setEnabled(false);
  Combo8->setEnabled(false);
  Combo14->setEnabled(false);
  // Up to eight periods, ending at the first missing year.
  for (int period = 0; period < 8; ++period) {
    const QString year = read(QStringLiteral("Year") + QString::number(period));
    if (year.isEmpty()) break;
    Combo2->addEntry(year);
  }
}

void LoadoutEditor::periodChosen() {
  // The reserve count of the XXI cannot be changed here.
  const bool fixedCount = Combo1->shownText() == kXXI;
  Combo14->setEnabled(!fixedCount);
  PeriodIndex = Combo2->selectedIndex();
  P1(countOf(read(QStringLiteral("ForeTubes"))).value_or(0));
  const std::optional<int> reserveCount = countOf(read(kForeResIntern));
  if (!fixedCount) {
    // Runs reserveCountChosen() nested when the shown count changes; a count that is not
    // one of the entries leaves the list without a selection.
    if (reserveCount)
      Combo14->selectTextFromCode(QString::number(*reserveCount));
    else
      Combo14->selectFromCode(-1);
  }
  P2(reserveCount.value_or(0));
  P3(countOf(read(kForeResExtra)).value_or(0));
}

void LoadoutEditor::tubeChosen() {
  TubeIndex = Combo3->selectedIndex();
  Combo4->setEnabled(true);
  Combo4->setShownText(zyulei(read(slotKey(kForeTube, TubeIndex))));
}

void LoadoutEditor::tubeTypeChosen() {
  // A new period leaves the type list enabled but no tube chosen.
  if (Combo3->selectedIndex() < 0) {
    context_.messages().show(QStringLiteral("错误"), QStringLiteral("请先选择潜艇"));
    return;
  }
  TubeCode = typeCode(Combo4->selectedIndex());
  write(slotKey(kForeTube, TubeIndex), TubeCode);
}

void LoadoutEditor::reserveCountChosen() {
  ReserveCount = Combo14->selectedIndex() + 1;
  write(kForeResIntern, Combo14->shownText());
  fill(Combo5, ReserveCount, QStringLiteral("备用鱼雷管"));
  // Only this period's empty slots get a torpedo; slots above a lowered count stay as stored.
  for (int slot = 0; slot < ReserveCount; ++slot) {
    const QString key = slotKey(kForeResIntern, slot);
    if (read(key).isEmpty()) write(key, QStringLiteral("0"));
  }
}

void LoadoutEditor::slotChosen(StoredTorpedoes& torpedoes) {
  torpedoes.typeList->setEnabled(true);
  torpedoes.index = torpedoes.slotList->selectedIndex();
  torpedoes.typeList->setShownText(zyulei(read(slotKey(torpedoes.keyPrefix, torpedoes.index))));
}

void LoadoutEditor::slotTypeChosen(StoredTorpedoes& torpedoes) {
  // The slot of the latest slot choice, even when a refilled slot list shows none.
  torpedoes.code = typeCode(torpedoes.typeList->selectedIndex());
  write(slotKey(torpedoes.keyPrefix, torpedoes.index), torpedoes.code);
}

void LoadoutEditor::P1(int count) { fill(Combo3, count, QStringLiteral("鱼雷管")); }

void LoadoutEditor::P2(int count) { fill(Combo5, count, QStringLiteral("备用鱼雷")); }

void LoadoutEditor::P3(int count) { fill(Combo7, count, QStringLiteral("额外鱼雷")); }

void LoadoutEditor::fill(ChoiceCombo* list, int count, const QString& suffix) {
  list->clearEntries();
  for (int k = 1; k <= count; ++k)
    list->addEntry(QStringLiteral("第") + QString::number(k) + suffix);
}

QString LoadoutEditor::slotKey(const QString& prefix, int slot) const {
  return prefix + QString::number(PeriodIndex) + QString::number(slot);
}

QString LoadoutEditor::section() const {
  return QStringLiteral("SUBMARINE_AMMO") + QString::number(ClassIndex);
}

QString LoadoutEditor::read(const QString& key) {
  return context_.profile().GetINI(section(), key, kSettingsFile);
}

void LoadoutEditor::write(const QString& key, const QString& value) {
  context_.profile().WriteINI(section(), key, value, kSettingsFile);
}

}  // namespace brakvell
