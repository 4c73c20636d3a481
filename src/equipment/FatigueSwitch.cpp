#include "equipment/FatigueSwitch.h"

#include <utility>
#include <vector>

#include "app/ChoiceWidgets.h"
#include "app/EditorContext.h"
#include "app/GameFiles.h"
#include "app/Numbers.h"

namespace brakvell {

namespace {

const QString kSection = QStringLiteral("FATIGUE_COEF");

// One step of a table: its keys in write order, each with the text it gets.
struct FatigueStep {
  bool onlyIfPresent;
  std::vector<std::pair<QString, QString>> writes;
};
using FatigueTable = std::vector<FatigueStep>;

// prefix{i}{j}, i = 0 to 11, j = 0 to 1, all set to `text`.
FatigueStep factorFamily(const QString& prefix, const QString& text) {
  FatigueStep step{true, {}};
  for (int i = 0; i <= 11; ++i)
    for (int j = 0; j <= 1; ++j)
      step.writes.emplace_back(prefix + QString::number(i) + QString::number(j), text);
  return step;
}

FatigueStep badWeather(const QString& text) {
  FatigueStep step{true, {}};
  for (int i = 0; i <= 11; ++i)
    step.writes.emplace_back(QStringLiteral("BadWeather") + QString::number(i), text);
  return step;
}

const FatigueTable& fatigueOff() {
  static const FatigueTable table{
      factorFamily(QStringLiteral("RegularFactor"), QStringLiteral("0.00")),
      factorFamily(QStringLiteral("SpecificFactor"), QStringLiteral("0.00")),
      badWeather(QStringLiteral("0.00")),
      {true,
       {{"SpecificFactor60", "-5"},
        {"SpecificFactor61", "-5"},
        {"SpecificFactor70", "-5"},
        {"SpecificFactor71", "-5"}}},
  };
  return table;
}

const FatigueTable& fatigueOn() {
  static const FatigueTable table{
      badWeather(QStringLiteral("0.02")),
      factorFamily(QStringLiteral("RegularFactor"), QStringLiteral("0.01")),
      {false, {{"SpecificFactor00", "0.04"},  {"SpecificFactor10", "0.01"},
               {"SpecificFactor11", "0.02"},  {"SpecificFactor20", "0.01"},
               {"SpecificFactor21", "0.02"},  {"SpecificFactor30", "0.04"},
               {"SpecificFactor31", "0.01"},  {"SpecificFactor40", "0.01"},
               {"SpecificFactor41", "0.04"},  {"SpecificFactor50", "0.03"},
               {"SpecificFactor51", "0.04"},  {"SpecificFactor60", "-0.1"},
               {"SpecificFactor61", "-0.1"},  {"SpecificFactor70", "-0.1"},
               {"SpecificFactor71", "-0.1"},  {"SpecificFactor80", "0.03"},
               {"SpecificFactor81", "0.04"},  {"SpecificFactor90", "0.05"},
               {"SpecificFactor100", "0.04"}, {"SpecificFactor110", "0.01"},
               {"SpecificFactor111", "0.01"}}},
  };
  return table;
}

}  // namespace

FatigueSwitch::FatigueSwitch(EditorContext& context)
    : context_(context), fatigueOffBox_(context.control<ChoiceCheck>(QStringLiteral("Check1"))) {
  // A failed write leaves the box as the file is, else as it was before the click.
  context_.onChoice(
      fatigueOffBox_, [this] { fatigueChosen(); },
      [this] {
        fatigueOffBox_->setChecked(storedOff(kSettingsFile).value_or(!fatigueOffBox_->isChecked()));
      });
  context_.onReread([this] { reread(); });
}

std::optional<bool> FatigueSwitch::storedOff(const QString& file) {
  const auto value =
      toNumber(context_.profile().readValue(kSection, QStringLiteral("SpecificFactor60"), file));
  if (!value) return std::nullopt;
  return *value != -0.1;
}

void FatigueSwitch::setFromSettings() {
  if (const auto off = storedOff(kStartUpSettingsFile)) fatigueOffBox_->setCheckedFromCode(*off);
}

// setChecked(), unlike a click, runs no reaction.
void FatigueSwitch::reread() {
  if (const auto off = storedOff(kSettingsFile)) fatigueOffBox_->setChecked(*off);
}

// Each present-test reads just before its write, so it sees the earlier steps' writes
// (the last off step finds the "0.00" of the second).
void FatigueSwitch::fatigueChosen() {
  // Which keys are present is unknown in a file that cannot be read.
  if (!context_.profile().requireReadable(kSettingsFile)) return;
  for (const FatigueStep& step : fatigueOffBox_->isChecked() ? fatigueOff() : fatigueOn())
    for (const auto& [key, text] : step.writes)
      if (!step.onlyIfPresent ||
          !context_.profile().readValue(kSection, key, kSettingsFile).isEmpty())
        context_.profile().writeValue(kSection, key, text, kSettingsFile);
}

}  // namespace brakvell
