// The crew fatigue switch: the fatigue-off and fatigue-on tables of FATIGUE_COEF.
#pragma once

#include <QString>

#include <optional>

namespace brakvell {

class EditorContext;
class ChoiceCheck;

class FatigueSwitch {
 public:
  explicit FatigueSwitch(EditorContext& context);

  // At start-up, after the first backup: checks Check1, running the reaction nested, unless
  // SpecificFactor60 reads as the number -0.1. A value that is no number leaves Check1 as it is.
  void setFromSettings();

  // Check1 shows the settings file's state by the start-up rule, without its reaction; a
  // value that is no number leaves it as it is.
  void reread();

 private:
  void fatigueChosen();
  // Off (true) or on as `file` (a spelling of the settings file) stores it; nothing for a
  // SpecificFactor60 that is no number.
  std::optional<bool> storedOff(const QString& file);

  EditorContext& context_;
  ChoiceCheck* fatigueOffBox_;  // Check1, checked for no crew fatigue
};

}  // namespace brakvell
