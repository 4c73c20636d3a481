// Availability years of the submarine equipment categories.
#pragma once

#include <QString>

class QPushButton;

namespace brakvell {

class EditorContext;
class ChoiceCombo;
class ChoiceList;
struct EquipmentCategory;

class EquipmentDates {
 public:
  explicit EquipmentDates(EditorContext& context);

  // The index of the category chosen last in Combo12, as decimal text; empty before.
  QString EquipCategory;

 private:
  void categoryChoice();
  void equipmentYearChoice();
  void change();
  const EquipmentCategory& chosenCategory() const;

  EditorContext& context_;
  ChoiceCombo* combo12_;
  ChoiceList* list1_;
  ChoiceCombo* combo13_;
  QPushButton* command3_;
};

}  // namespace brakvell
