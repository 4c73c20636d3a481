#include "app/Form1.h"

#include <QAbstractButton>

#include "app/ChoiceWidgets.h"
#include "app/SettingsBackup.h"
#include "career/CareerEditor.h"
#include "equipment/EquipmentDates.h"
#include "equipment/FatigueSwitch.h"
#include "equipment/GunEditor.h"
#include "loadout/LoadoutEditor.h"

namespace brakvell {

Form1::Form1(Messages& messages, QWidget* parent) : QWidget(parent), messages_(messages) {
  buildControls();
  loadout_ = std::make_unique<LoadoutEditor>(*this);
  equipmentDates_ = std::make_unique<EquipmentDates>(*this);
  guns_ = std::make_unique<GunEditor>(*this);
  fatigue_ = std::make_unique<FatigueSwitch>(*this);
  career_ = std::make_unique<CareerEditor>(*this);
  backup_ = std::make_unique<SettingsBackup>(*this);
}

Form1::~Form1() = default;

void Form1::buildControls() {}

void Form1::placePageControls() {}

void Form1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!pagesPlaced_) {
    placePageControls();
    pagesPlaced_ = true;
  }
}

void Form1::react(const std::function<void()>& reaction) {
  profile_.beginReaction();
  reaction();
  profile_.endReaction();
}

void Form1::onChoice(ChoiceCombo* combo, std::function<void()> reaction) {
  connect(combo, &ChoiceCombo::chosen, this, [this, reaction] { react(reaction); });
}

void Form1::onChoice(ChoiceList* list, std::function<void()> reaction) {
  connect(list, &ChoiceList::chosen, this, [this, reaction] { react(reaction); });
}

void Form1::onChoice(ChoiceCheck* check, std::function<void()> reaction) {
  connect(check, &ChoiceCheck::chosen, this, [this, reaction] { react(reaction); });
}

void Form1::onClick(QAbstractButton* button, std::function<void()> reaction) {
  connect(button, &QAbstractButton::clicked, this, [this, reaction] { react(reaction); });
}

}  // namespace brakvell
