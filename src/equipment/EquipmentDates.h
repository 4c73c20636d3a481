// Availability years of the submarine equipment categories.
#pragma once

class QPushButton;

namespace brakvell {

class EditorContext;
class ChoiceCombo;
class ChoiceList;
struct EquipmentCategory;

class EquipmentDates {
 public:
  explicit EquipmentDates(EditorContext& context);

  // List1 shows again the names the settings file holds for the category chosen last.
  void reread();

 private:
  void categoryChosen();
  void showNames();
  void yearChosen();
  void changePressed();
  const EquipmentCategory& chosenCategory() const;

  EditorContext& context_;
  ChoiceCombo* categoryList_;  // Combo12
  ChoiceList* nameList_;       // List1, the category's equipment
  ChoiceCombo* yearList_;      // Combo13
  QPushButton* changeButton_;  // Command3
  int categoryIndex_ = 0;      // the position of the category chosen last
};

}  // namespace brakvell
