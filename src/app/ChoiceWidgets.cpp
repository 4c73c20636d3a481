#include "app/ChoiceWidgets.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>

namespace brakvell {

ChoiceCombo::ChoiceCombo(bool editable, QWidget* parent) : QComboBox(parent) {
  setEditable(editable);
  // Typed text never becomes an entry.
  setInsertPolicy(QComboBox::NoInsert);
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
  // QComboBox selects the first entry added to an empty list; the program's lists do not.
  const int before = currentIndex();
  const QString typed = isEditable() ? currentText() : QString();
  addItem(text);
  if (before < 0) {
    setCurrentIndex(-1);
    if (isEditable()) setEditText(typed);
  }
}

// The opened list closes itself right before it reports the entry the user chose; every
// other activation of an editable list (Enter, a completion, leaving the field) is not a
// choice from the list.
void ChoiceCombo::showPopup() {
  QComboBox::showPopup();
  popupShown_ = true;
}

void ChoiceCombo::hidePopup() {
  // view() would build the popup of a list never opened (a disabled list is closed too).
  const bool wasOpen = popupShown_ && view()->isVisible();
  popupShown_ = false;
  QComboBox::hidePopup();
  if (!wasOpen) return;
  closingFromList_ = true;
  QTimer::singleShot(0, this, [this] { closingFromList_ = false; });
}

void ChoiceCombo::keyPressEvent(QKeyEvent* event) {
  // In a closed editable list the arrow keys would step through the entries; they are
  // not a choice from the list, and the shown text must not drift from the file.
  const bool stepKey = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                       event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
  const bool opens = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
  if (isEditable() && stepKey && !opens && !(event->modifiers() & Qt::ControlModifier)) {
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

// A scroll over a list must not change a value in the player's files.
void ChoiceCombo::wheelEvent(QWheelEvent* event) { event->ignore(); }

void ChoiceCombo::onActivated(int index) {
  if (isEditable() && !closingFromList_) return;
  closingFromList_ = false;
  emit chosen(index);
}

void ChoiceEntries::setEntries(const QStringList& texts, qsizetype count) {
  beginResetModel();
  texts_ = texts;
  count_ = qBound(qsizetype(0), count, texts.size());
  endResetModel();
}

void ChoiceEntries::setEntryText(int row, const QString& text) {
  if (row < 0 || row >= count_) return;
  texts_[row] = text;
  emit dataChanged(index(row), index(row), {Qt::DisplayRole, Qt::EditRole});
}

int ChoiceEntries::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(count_);
}

QVariant ChoiceEntries::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count_ ||
      (role != Qt::DisplayRole && role != Qt::EditRole))
    return {};
  return texts_.at(index.row());
}

ChoiceList::ChoiceList(QWidget* parent) : QListView(parent) {
  setModel(&entries_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);  // entries are shown, never typed over
}

int ChoiceList::selectedIndex() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

int ChoiceList::count() const { return entries_.rowCount(); }

QString ChoiceList::entryText(int row) const {
  return entries_.data(entries_.index(row), Qt::DisplayRole).toString();
}

void ChoiceList::setEntries(const QStringList& texts) { setEntries(texts, texts.size()); }

void ChoiceList::setEntries(const QStringList& texts, qsizetype count) {
  entries_.setEntries(texts, count);
}

void ChoiceList::setEntryText(int row, const QString& text) { entries_.setEntryText(row, text); }

void ChoiceList::setCurrentRow(int row) { setCurrentIndex(entries_.index(row)); }

void ChoiceList::mousePressEvent(QMouseEvent* event) {
  QListView::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid() &&
      selectedIndex() >= 0)
    emit chosen(selectedIndex());
}

void ChoiceList::mouseMoveEvent(QMouseEvent* event) {
  const int before = selectedIndex();
  QListView::mouseMoveEvent(event);
  emitIfMoved(before);
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
  const int before = selectedIndex();
  QListView::keyPressEvent(event);
  emitIfMoved(before);
}

void ChoiceList::emitIfMoved(int before) {
  const int after = selectedIndex();
  if (after >= 0 && after != before) emit chosen(after);
}

ChoiceCheck::ChoiceCheck(QWidget* parent) : QCheckBox(parent) {
  connect(this, &QCheckBox::clicked, this, &ChoiceCheck::chosen);
}

void ChoiceCheck::setCheckedFromCode(bool checked) {
  if (checked == isChecked()) return;
  setChecked(checked);
  emit chosen();
}

}  // namespace brakvell
