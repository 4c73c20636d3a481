#include "support/UserInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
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
  // A control on another tab page is only reachable once its page is current.
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
      const int page = tabs->indexOf(w);
      if (page >= 0) tabs->setCurrentIndex(page);
    }
  }
  ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is hidden";
  ASSERT_TRUE(widget->isEnabled()) << widget->objectName().toStdString() << " is disabled";
}

QAbstractItemView* openPopup(ChoiceCombo* combo) {
  QTest::mouseClick(combo, Qt::LeftButton, {}, combo->rect().center());
  QAbstractItemView* view = combo->view();
  if (!QTest::qWaitFor([view] { return view->isVisible(); })) {
    ADD_FAILURE() << "the list of " << combo->objectName().toStdString() << " did not open";
    return nullptr;
  }
  return view;
}

}  // namespace

void chooseByMouse(ChoiceCombo* combo, int index) {
  makeReachable(combo);
  if (::testing::Test::HasFatalFailure()) return;
  QAbstractItemView* view = openPopup(combo);
  if (!view) return;
  const QModelIndex item = view->model()->index(index, combo->modelColumn(), view->rootIndex());
  ASSERT_TRUE(item.isValid()) << "no entry " << index;
  view->scrollTo(item);
  const QPoint at = view->visualRect(item).center();
  // Let the opening click's double-click window pass, as a person's hand would.
  QTest::qWait(QApplication::doubleClickInterval() + 20);
  QTest::mouseMove(view->viewport(), at);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  QTRY_VERIFY(!view->isVisible());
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
  QTRY_VERIFY(!view->isVisible());
}

void chooseText(ChoiceCombo* combo, const QString& text) {
  const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  ASSERT_GE(index, 0) << combo->objectName().toStdString() << " has no entry "
                      << text.toStdString();
  chooseByMouse(combo, index);
}

void chooseRow(ChoiceList* list, int row) {
  makeReachable(list);
  if (::testing::Test::HasFatalFailure()) return;
  QListWidgetItem* item = list->item(row);
  ASSERT_NE(item, nullptr) << "no row " << row;
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void click(QWidget* widget) {
  makeReachable(widget);
  if (::testing::Test::HasFatalFailure()) return;
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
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
