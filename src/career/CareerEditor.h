// Career saves: career folders, patrol list, record view and checked save.
#pragma once

namespace brakvell {

class Form1;

class CareerEditor {
 public:
  explicit CareerEditor(Form1& form);
  // Fills Combo15 with the career folders (start-up step 1).
  void scan();

 private:
  Form1& form_;
};

}  // namespace brakvell
