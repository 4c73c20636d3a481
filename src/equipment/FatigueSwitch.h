// The crew fatigue switch: the fatigue-off and fatigue-on tables of FATIGUE_COEF.
#pragma once

namespace brakvell {

class EditorContext;
class ChoiceCheck;

class FatigueSwitch {
 public:
  explicit FatigueSwitch(EditorContext& context);

  // At start-up, after the first backup: checks Check1, running the reaction nested, unless
  // SpecificFactor60 reads as the number -0.1. A value that is no number leaves Check1 as it is.
  void setFromSettings();

 private:
  void fatigueChosen();

  EditorContext& context_;
  ChoiceCheck* fatigueOffBox_;  // Check1, checked for no crew fatigue
};

}  // namespace brakvell
