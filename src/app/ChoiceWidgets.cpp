#include "app/ChoiceWidgets.h"

namespace brakvell {

ChoiceCombo::ChoiceCombo(bool editable, QWidget* parent) : QComboBox(parent) {
  setEditable(editable);
  connect(this, &QComboBox::activated, this, &ChoiceCombo::onActivated);
}

int ChoiceCombo::selectedIndex() const { return currentIndex(); }

QString ChoiceCombo::shownText() const { return currentText(); }

void ChoiceCombo::selectFromCode(int index) {
  if (index == currentIndex()) return;
  setCurrentIndex(index);
  if (index >= 0) emit chosen(index);
}

bool ChoiceCombo::selectTextFromCode(const QString& text) {
  const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index < 0) {
    setCurrentIndex(-1);
    return false;
  }
  selectFromCode(index);
  return true;
}

void ChoiceCombo::setShownText(const QString& text) { setEditText(text); }

void ChoiceCombo::clearEntries() { clear(); }

void ChoiceCombo::addEntry(const QString& text) {
  const int before = currentIndex();
  addItem(text);
  if (before < 0) setCurrentIndex(-1);
}

void ChoiceCombo::hidePopup() { QComboBox::hidePopup(); }

void ChoiceCombo::keyPressEvent(QKeyEvent* event) { QComboBox::keyPressEvent(event); }

void ChoiceCombo::wheelEvent(QWheelEvent* event) { QComboBox::wheelEvent(event); }

void ChoiceCombo::onActivated(int index) { emit chosen(index); }

ChoiceList::ChoiceList(QWidget* parent) : QListWidget(parent) {}

int ChoiceList::selectedIndex() const { return currentRow(); }

void ChoiceList::clearEntries() { clear(); }

void ChoiceList::addEntry(const QString& text) { addItem(text); }

void ChoiceList::mousePressEvent(QMouseEvent* event) { QListWidget::mousePressEvent(event); }

void ChoiceList::keyPressEvent(QKeyEvent* event) { QListWidget::keyPressEvent(event); }

ChoiceCheck::ChoiceCheck(QWidget* parent) : QCheckBox(parent) {
  connect(this, &QCheckBox::clicked, this, &ChoiceCheck::chosen);
}

void ChoiceCheck::setCheckedFromCode(bool checked) {
  if (checked == isChecked()) return;
  setChecked(checked);
  emit chosen();
}

}  // namespace brakvell
