// Availability dates and ammunition counts of the deck and anti-aircraft guns.
#pragma once

namespace brakvell {

class Form1;

class GunEditor {
 public:
  explicit GunEditor(Form1& form);

 private:
  Form1& form_;
};

}  // namespace brakvell
