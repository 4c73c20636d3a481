#include "support/UserInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"

namespace brakvell::test {

namespace {

// Shows the window that holds `widget`, so that it can take the mouse and the focus.
void makeReachable(QWidget* widget) {
  QWidget* window = widget->window();
  if (!window->isVisible()) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }
  if (!window->isActiveWindow()) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  // A control on another tab page is only reachable once its page is current.
  for (QWidget* w = widget; w && w->parentWidget(); w = w->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
      if (const int page = tabs->indexOf(w); page >= 0) tabs->setCurrentIndex(page);
  ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is hidden";
  ASSERT_TRUE(widget->isEnabled()) << widget->objectName().toStdString() << " is disabled";
}

// Where a person clicks to open the list: anywhere on a pure list, on the arrow of an
// editable one (a click into its text field only places the cursor).
QPoint openingPoint(ChoiceCombo* combo) {
  if (!combo->isEditable()) return combo->rect().center();
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = true;
  option.subControls = QStyle::SC_All;
  return combo->style()
      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo)
      .center();
}

QAbstractItemView* openPopup(ChoiceCombo* combo, QPoint* clickedAt) {
  *clickedAt = openingPoint(combo);
  QTest::mouseClick(combo, Qt::LeftButton, {}, *clickedAt);
  QAbstractItemView* view = combo->view();
  if (!QTest::qWaitFor([view] { return view->isVisible(); })) {
    ADD_FAILURE() << "the list of " << combo->objectName().toStdString() << " did not open";
    return nullptr;
  }
  return view;
}

// A hand moving over the widget. QTest turns a move without buttons into a cursor
// position only, which the offscreen platform never reports as a move; send the event.
void hover(QWidget* widget, const QPoint& at) {
  QCursor::setPos(widget->mapToGlobal(at));
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

}  // namespace

void chooseByMouse(ChoiceCombo* combo, int index) {
  makeReachable(combo);
  if (::testing::Test::HasFatalFailure()) return;
  QPoint clickedAt;
  QAbstractItemView* view = openPopup(combo, &clickedAt);
  if (!view) return;
  const QModelIndex item = view->model()->index(index, combo->modelColumn(), view->rootIndex());
  ASSERT_TRUE(item.isValid()) << "no entry " << index;
  view->scrollTo(item);
  QWidget* viewport = view->viewport();
  // The item's rectangle may still be as wide as a layout made before the popup took its
  // size; aim inside what the viewport shows.
  const QRect shown = view->visualRect(item).intersected(viewport->rect());
  ASSERT_FALSE(shown.isEmpty()) << "entry " << index << " is not in sight";
  const QPoint at = shown.center();
  // The list takes a release only after the hand has left the opening click's spot (or
  // after a double-click interval): pass over the viewport's far corner first, as a hand
  // sweeping to the entry would.
  const QPoint opened = viewport->mapFromGlobal(combo->mapToGlobal(clickedAt));
  const QRect area = viewport->rect().adjusted(1, 1, -1, -1);
  QPoint far = area.topLeft();
  for (const QPoint& corner : {area.topRight(), area.bottomLeft(), area.bottomRight()})
    if ((corner - opened).manhattanLength() > (far - opened).manhattanLength()) far = corner;
  hover(viewport, far);
  hover(viewport, at);
  ASSERT_EQ(view->currentIndex().row(), index) << "the entry under the mouse is not current";
  QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
  ASSERT_FALSE(view->isVisible()) << "the list of " << combo->objectName().toStdString()
                                  << " stayed open after the click";
}

void chooseByKeyboard(ChoiceCombo* combo, int index) {
  makeReachable(combo);
  if (::testing::Test::HasFatalFailure()) return;
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
  QAbstractItemView* view = combo->view();
  ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
  const QModelIndex item = view->model()->index(index, combo->modelColumn(), view->rootIndex());
  ASSERT_TRUE(item.isValid()) << "no entry " << index;
  // Walk from the top of the list to the entry, as with the arrow keys.
  QTest::keyClick(view, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(view, Qt::Key_Down);
  ASSERT_EQ(view->currentIndex().row(), index);
  QTest::keyClick(view, Qt::Key_Return);
  ASSERT_FALSE(view->isVisible()) << "the list of " << combo->objectName().toStdString()
                                  << " stayed open after Enter";
}

void chooseText(ChoiceCombo* combo, const QString& text, By by) {
  const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  ASSERT_GE(index, 0) << combo->objectName().toStdString() << " has no entry "
                      << text.toStdString();
  if (by == By::Mouse)
    chooseByMouse(combo, index);
  else
    chooseByKeyboard(combo, index);
}

void chooseRow(ChoiceList* list, int row) {
  makeReachable(list);
  if (::testing::Test::HasFatalFailure()) return;
  const QModelIndex item = list->model()->index(row, 0);
  ASSERT_TRUE(item.isValid()) << "no row " << row;
  list->scrollTo(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
}

void click(QWidget* widget) {
  makeReachable(widget);
  if (::testing::Test::HasFatalFailure()) return;
  QPoint at = widget->rect().center();
  // A check box takes clicks on its box and caption only, not on the rest of its width.
  if (auto* check = qobject_cast<QCheckBox*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(check);
    option.text = check->text();
    at = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check).center();
  }
  QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

void typeText(QWidget* widget, const QString& text) {
  makeReachable(widget);
  if (::testing::Test::HasFatalFailure()) return;
  widget->setFocus();
  QTest::keyClicks(widget, text);
}

void replaceText(QWidget* widget, const QString& text) {
  makeReachable(widget);
  if (::testing::Test::HasFatalFailure()) return;
  widget->setFocus();
  QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty())
    QTest::keyClick(widget, Qt::Key_Delete);
  else
    QTest::keyClicks(widget, text);
}

}  // namespace brakvell::test
