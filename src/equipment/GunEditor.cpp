#include "equipment/GunEditor.h"

#include <QCoreApplication>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>

#include "app/ChangedOnDisk.h"
#include "app/ChoiceWidgets.h"
#include "app/EditorContext.h"
#include "app/EnterPresses.h"
#include "app/GameFiles.h"
#include "app/Numbers.h"
#include "equipment/EquipmentTables.h"

namespace brakvell {

namespace {

constexpr double kMostRounds = 20000;

const QStringList& countKeys() {
  static const QStringList keys = [] {
    QStringList made;
    for (const AmmoType& type : kAmmoTypes) made.append(QLatin1String(type.key));
    return made;
  }();
  return keys;
}

}  // namespace

std::optional<int> yearPosition(const QString& year) {
  const std::optional<double> number = toNumber(year);
  if (!number) return std::nullopt;
  for (size_t position = 0; position < kYears.size(); ++position)
    if (*number == kYears[position]) return int(position);
  return std::nullopt;
}

std::optional<int> monthPosition(const QString& month) {
  for (size_t position = 0; position < kMonths.size(); ++position)
    if (month == QLatin1String(kMonths[position].number)) return int(position);
  return std::nullopt;
}

GunEditor::GunEditor(EditorContext& context)
    : context_(context),
      gunList_(context.control<ChoiceCombo>("Combo9")),
      yearList_(context.control<ChoiceCombo>("Combo10")),
      monthList_(context.control<ChoiceCombo>("Combo11")),
      confirmButton_(context.control<QPushButton>("Command2")) {
  static_assert(std::tuple_size_v<decltype(countBoxes_)> == kAmmoTypes.size());
  for (size_t i = 0; i < kAmmoTypes.size(); ++i) {
    countLabels_[i] = context.control<QLabel>(kAmmoTypes[i].label);
    countBoxes_[i] = context.control<QLineEdit>(kAmmoTypes[i].box);
    countBoxes_[i]->installEventFilter(this);
  }
  context.onChoice(gunList_, [this] { gunChosen(); });
  context.onChoice(
      yearList_, [this] { yearChosen(); }, [this] { showDate(); });
  context.onChoice(
      monthList_, [this] { monthChosen(); }, [this] { showDate(); });
  context.onClick(confirmButton_, [this] { confirmPressed(); });
  context.onReread([this] { reread(); });
  keepTypedCounts();
}

// The counts are saved by Command2 alone: it is reached from every box by keyboard too, and
// counts typed are not dropped without a question.
void GunEditor::keepTypedCounts() {
  for (QLineEdit* box : countBoxes_) {
    pressOnEnter(box, confirmButton_);
    QObject::connect(box, &QLineEdit::textEdited, confirmButton_,
                     [this] { confirmButton_->show(); });
  }
  context_.unsaved().add({gunList_, [this] { return countsPending(); },
                          [this] {
                            QStringList typed;
                            for (const QLineEdit* box : countBoxes_) typed.append(box->text());
                            return typed;
                          },
                          confirmButton_, [this] { dropTypedCounts(); }});
}

bool GunEditor::countsPending() const {
  for (size_t i = 0; i < kAmmoTypes.size() && i < size_t(shownCounts_.size()); ++i) {
    const QLineEdit* box = countBoxes_[i];
    if (box->isVisibleTo(box->parentWidget()) && box->text() != shownCounts_[qsizetype(i)])
      return true;
  }
  return false;
}

// The visible boxes show the counts as read again; nothing is read.
void GunEditor::dropTypedCounts() {
  for (size_t i = 0; i < kAmmoTypes.size() && i < size_t(shownCounts_.size()); ++i) {
    QLineEdit* box = countBoxes_[i];
    if (box->isVisibleTo(box->parentWidget())) box->setText(shownCounts_[qsizetype(i)]);
  }
}

QString GunEditor::section() const { return QLatin1String(kGuns.at(size_t(gunIndex_)).section); }

QString GunEditor::read(const QString& key) {
  return context_.profile().readValue(section(), key, kSettingsFile);
}

void GunEditor::write(const QString& key, const QString& value) {
  context_.profile().writeValue(section(), key, value, kSettingsFile);
}

void GunEditor::gunChosen() {
  const int chosen = gunList_->selectedIndex();
  if (!context_.unsaved().settleChoice(
          gunList_, [this] { gunList_->setCurrentIndex(gunIndex_); },
          [this, chosen] { gunList_->setCurrentIndex(chosen); }))
    return;
  // The date the choice writes back cannot be known from a file that cannot be read; the
  // view still follows the choice.
  context_.profile().requireReadable(kSettingsFile);
  gunIndex_ = gunList_->selectedIndex();
  yearList_->setEnabled(true);
  monthList_->setEnabled(true);
  // A year that is no number has no place in the list; then no date is written at all.
  const QString year = read("Year");
  const bool yearIsNumber = toNumber(year).has_value();
  if (yearIsNumber)
    showStored(yearList_, yearPosition(year), true);
  else
    yearList_->selectFromCode(-1);
  showStored(monthList_, monthPosition(read("Month")), yearIsNumber);
  showCounts();
}

// Selects the stored value's position, or the first entry when it has none. The nested
// choice reaction writes the shown entry back only for a value the list holds: viewing a
// gun must not change what the lists cannot show.
void GunEditor::showStored(ChoiceCombo* combo, std::optional<int> index, bool mayWrite) {
  const QScopedValueRollback writes(dateChoiceWrites_, mayWrite && index.has_value());
  combo->selectFromCode(index.value_or(0));
}

void GunEditor::reread() {
  if (gunList_->selectedIndex() < 0) return;
  showDate();
  showCounts();
}

// setCurrentIndex(), unlike a choice, runs no reaction.
void GunEditor::showDate() {
  const QString year = read("Year");
  const bool yearIsNumber = toNumber(year).has_value();
  yearList_->setCurrentIndex(yearIsNumber ? yearPosition(year).value_or(0) : -1);
  monthList_->setCurrentIndex(monthPosition(read("Month")).value_or(0));
}

void GunEditor::showCounts() {
  readCounts();
  for (size_t i = 0; i < kAmmoTypes.size(); ++i) {
    const QString& count = shownCounts_[i];
    countLabels_[i]->setVisible(!count.isEmpty());
    countBoxes_[i]->setVisible(!count.isEmpty());
    if (!count.isEmpty()) countBoxes_[i]->setText(count);
  }
}

void GunEditor::readCounts() {
  shownCounts_ = context_.profile().readValues(section(), countKeys(), kSettingsFile);
}

void GunEditor::yearChosen() {
  if (dateChoiceWrites_) write("Year", yearText(yearList_->selectedIndex()));
}

void GunEditor::monthChosen() {
  // From the table: the English window names the months the file holds as numbers.
  if (dateChoiceWrites_) write("Month", monthText(monthList_->selectedIndex()));
}

// A click into any count box, or the focus reaching it by keyboard, shows the confirm button:
// a gun may have no AP count at all.
bool GunEditor::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn) &&
      std::find(countBoxes_.begin(), countBoxes_.end(), watched) != countBoxes_.end())
    confirmButton_->setVisible(true);
  return false;
}

void GunEditor::confirmPressed() {
  bool someNotANumber = false;
  std::array<bool, kAmmoTypes.size()> accepted{};
  for (size_t i = 0; i < kAmmoTypes.size(); ++i) {
    const QLineEdit* box = countBoxes_[i];
    if (!box->isVisibleTo(box->parentWidget())) continue;
    const std::optional<double> number = toNumber(box->text());
    if (!number) someNotANumber = true;
    if (!number || *number <= 0 || *number > kMostRounds) {
      context_.messages().show(tr("输入错误"), tr("请输入1-20000以内的数字"));
      continue;
    }
    accepted[i] = true;
  }
  if (someNotANumber) context_.messages().show(tr("出错"), tr("输入错误,请输入1-20000以内的数字"));
  if (std::find(accepted.begin(), accepted.end(), true) == accepted.end()) return;
  if (changedOnDisk(context_.profile(), section(), countKeys(), shownCounts_, kSettingsFile)) {
    showCounts();
    showSettingsChangedOnDisk(context_.messages());
    return;
  }
  for (size_t i = 0; i < kAmmoTypes.size(); ++i)
    if (accepted[i])
      write(kAmmoTypes[i].key, countBoxes_[i]->text());  // as typed, not the number read from it
  // The next press compares with what this one left on disk, written or not.
  context_.profile().commit();
  readCounts();
}

}  // namespace brakvell
