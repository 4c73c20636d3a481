// Availability years of the submarine equipment categories.
#pragma once

#include <QString>

class QPushButton;

namespace brakvell {

class Form1;
class ChoiceCombo;
class ChoiceList;
struct EquipmentCategory;

class EquipmentDates {
 public:
  explicit EquipmentDates(Form1& form);

  // The index of the category chosen last in Combo12, as decimal text; empty before.
  QString EquipCategory;

 private:
  void categoryChoice();
  void equipmentYearChoice();
  void change();
  const EquipmentCategory& chosenCategory() const;

  Form1& form_;
  ChoiceCombo* combo12_;
  ChoiceList* list1_;
  ChoiceCombo* combo13_;
  QPushButton* command3_;
};

}  // namespace brakvell
