// Lists and check boxes whose reactions follow the program's event conventions.
#pragma once

#include <QAbstractListModel>
#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QStringList>

namespace brakvell {

// A drop-down list, pure or editable.
//
// chosen() is the choice reaction's signal: it fires for a user's choice (mouse or
// keyboard; for an editable list only a choice from the opened list itself), also when
// the same entry is chosen again, and for a selection from code that changes the
// selection. Clearing and adding entries, typing, Enter in the text field and accepting a
// completion never fire it.
class ChoiceCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit ChoiceCombo(bool editable, QWidget* parent = nullptr);

  // 0-based position of the selected entry; -1 when none.
  int selectedIndex() const;
  // The selected entry's text; empty when none. For an editable list, its text field.
  QString shownText() const;
  // Selects from code; fires chosen() at once, nested, only when the selection changes.
  // -1 clears the selection without a reaction.
  void selectFromCode(int index);
  // Selects the entry whose text equals `text` (as selectFromCode). With no such entry the
  // selection is cleared, nothing fires, and it returns false.
  bool selectTextFromCode(const QString& text);
  // Editable lists: shows `text` in the text field; no reaction.
  void setShownText(const QString& text);
  // Removes every entry; nothing selected, no reaction.
  void clearEntries();
  // Appends an entry; the selection is not changed, no reaction.
  void addEntry(const QString& text);

 signals:
  void chosen(int index);

 protected:
  void showPopup() override;
  void hidePopup() override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void onActivated(int index);
  bool closingFromList_ = false;
  bool popupShown_ = false;
};

// The texts a ChoiceList shows: the first of a list it shares with the caller, so that a
// list of a hundred patrols is filled without a copy of their texts.
class ChoiceEntries : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  void setEntries(const QStringList& texts, qsizetype count);
  void setEntryText(int row, const QString& text);
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QStringList texts_;
  qsizetype count_ = 0;  // of texts_, from the first
};

// A list box; chosen() fires for a user's choice by mouse or keyboard, also of the
// entry already selected. Clearing and adding entries never fire it. selectedIndex() is
// the selected row (-1 when none), not Qt's current row, which focus alone can set. The
// entries are a list of texts shown by the view: a list of a hundred patrols is filled in
// one step, with no object per entry.
class ChoiceList : public QListView {
  Q_OBJECT
 public:
  explicit ChoiceList(QWidget* parent = nullptr);

  int selectedIndex() const;
  int count() const;
  QString entryText(int row) const;
  // Replaces every entry at once (none for an empty list); nothing selected, no reaction.
  void setEntries(const QStringList& texts);
  // The same with the first `count` of `texts`.
  void setEntries(const QStringList& texts, qsizetype count);
  // Replaces one entry's text; the selection stays, no reaction.
  void setEntryText(int row, const QString& text);
  // Makes `row` the current and selected one, as a click on it does; no reaction.
  void setCurrentRow(int row);

 signals:
  void chosen(int row);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void emitIfMoved(int before);
  ChoiceEntries entries_;
};

// A check box; chosen() fires after a user's click has toggled it, and when code sets
// a state different from the current one.
class ChoiceCheck : public QCheckBox {
  Q_OBJECT
 public:
  explicit ChoiceCheck(QWidget* parent = nullptr);

  void setCheckedFromCode(bool checked);

 signals:
  void chosen();
};

}  // namespace brakvell
