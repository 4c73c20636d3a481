// Torpedo loadouts of the submarine classes: classes, periods, tubes, reserve and extra torpedoes.
#pragma once

namespace brakvell {

class Form1;

class LoadoutEditor {
 public:
  explicit LoadoutEditor(Form1& form);

 private:
  Form1& form_;
};

}  // namespace brakvell
