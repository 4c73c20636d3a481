// The crew fatigue switch: the fatigue-off and fatigue-on tables of FATIGUE_COEF.
#pragma once

namespace brakvell {

class Form1;

class FatigueSwitch {
 public:
  explicit FatigueSwitch(Form1& form);

 private:
  Form1& form_;
};

}  // namespace brakvell
