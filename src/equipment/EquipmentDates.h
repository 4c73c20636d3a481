// Availability years of the submarine equipment categories.
#pragma once

namespace brakvell {

class Form1;

class EquipmentDates {
 public:
  explicit EquipmentDates(Form1& form);

 private:
  Form1& form_;
};

}  // namespace brakvell
