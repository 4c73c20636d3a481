#include "equipment/EquipmentDates.h"

#include <QPushButton>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "app/ChoiceWidgets.h"
#include "app/EditorContext.h"
#include "app/GameFiles.h"
#include "equipment/EquipmentTables.h"

namespace brakvell {

EquipmentDates::EquipmentDates(EditorContext& context)
    : context_(context),
      categoryList_(context.control<ChoiceCombo>("Combo12")),
      nameList_(context.control<ChoiceList>("List1")),
      yearList_(context.control<ChoiceCombo>("Combo13")),
      changeButton_(context.control<QPushButton>("Command3")) {
  context.onChoice(categoryList_, [this] { categoryChosen(); });
  context.onChoice(yearList_, [this] { yearChosen(); });
  context.onClick(changeButton_, [this] { changePressed(); });
  context.onReread([this] { reread(); });
}

const EquipmentCategory& EquipmentDates::chosenCategory() const {
  return kEquipmentCategories.at(size_t(categoryIndex_));
}

void EquipmentDates::categoryChosen() {
  yearList_->setEnabled(true);
  categoryIndex_ = categoryList_->selectedIndex();
  showNames();
}

void EquipmentDates::reread() {
  if (categoryList_->selectedIndex() >= 0) showNames();
}

// A section holds few of its category's 110 name keys: it is read once for those it holds,
// which are shown in list order. Its other keys (the years, the price) are not decoded.
void EquipmentDates::showNames() {
  const EquipmentCategory& category = chosenCategory();
  QList<std::pair<QString, QString>> held = context_.profile().heldValues(
      QLatin1String(category.section), kSettingsFile, QStringLiteral("name"));
  std::vector<std::pair<int, QString>> named;  // position in list order, value
  named.reserve(size_t(held.size()));
  for (auto& [key, value] : held)
    if (const std::optional<int> position = namePosition(category, key))
      named.emplace_back(*position, std::move(value));
  std::sort(named.begin(), named.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList names;
  names.reserve(qsizetype(named.size()));
  for (auto& entry : named) names.append(std::move(entry.second));
  nameList_->setEntries(names);  // the list shows this category alone
}

void EquipmentDates::yearChosen() { changeButton_->setEnabled(true); }

void EquipmentDates::changePressed() {
  // Which years the game has is unknown in a file that cannot be read: not a silent no-op.
  if (!context_.profile().requireReadable(kSettingsFile)) return;
  const QString year = yearText(yearList_->selectedIndex());
  const EquipmentCategory& category = chosenCategory();
  const QString section = QLatin1String(category.section);
  for (const QString& key : yearKeys(category)) {
    // Only years the game already has are moved; empty keys stay empty.
    if (!context_.profile().readValue(section, key, kSettingsFile).isEmpty())
      context_.profile().writeValue(section, key, year, kSettingsFile);
  }
}

}  // namespace brakvell
