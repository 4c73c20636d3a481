#include "equipment/EquipmentDates.h"

#include <QPushButton>

#include "app/ChoiceWidgets.h"
#include "app/EditorContext.h"
#include "app/GameFiles.h"
#include "equipment/EquipmentTables.h"

namespace brakvell {

EquipmentDates::EquipmentDates(EditorContext& context)
    : context_(context),
      combo12_(context.control<ChoiceCombo>("Combo12")),
      list1_(context.control<ChoiceList>("List1")),
      combo13_(context.control<ChoiceCombo>("Combo13")),
      command3_(context.control<QPushButton>("Command3")) {
  context.onChoice(combo12_, [this] { categoryChoice(); });
  context.onChoice(combo13_, [this] { equipmentYearChoice(); });
  context.onClick(command3_, [this] { change(); });
}

const EquipmentCategory& EquipmentDates::chosenCategory() const {
  return kEquipmentCategories.at(EquipCategory.toInt());
}

void EquipmentDates::categoryChoice() {
  combo13_->setEnabled(true);
  EquipCategory = QString::number(combo12_->selectedIndex());
  const EquipmentCategory& category = chosenCategory();
  QStringList names = context_.profile().GetINIs(QLatin1String(category.section),
                                                 nameKeys(category), kSettingsFile);
  names.removeAll(QString());
  list1_->setEntries(names);  // the list shows this category alone
}

void EquipmentDates::equipmentYearChoice() { command3_->setEnabled(true); }

void EquipmentDates::change() {
  // Which years the game has is unknown in a file that cannot be read: not a silent no-op.
  if (!context_.profile().requireReadable(kSettingsFile)) return;
  const QString year = combo13_->shownText();
  const EquipmentCategory& category = chosenCategory();
  const QString section = QLatin1String(category.section);
  for (const QString& key : yearKeys(category)) {
    // Only years the game already has are moved; empty keys stay empty.
    if (!context_.profile().GetINI(section, key, kSettingsFile).isEmpty())
      context_.profile().WriteINI(section, key, year, kSettingsFile);
  }
}

}  // namespace brakvell
