// Qt's own texts on the real window are Chinese, read as a screen reader reads them: the
// button of a message box and the entries of the context menus of a text box and of an
// editable drop-down list.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "app/Messages.h"
#include "support/ExpectedMessages.h"
#include "support/ScratchGame.h"
#include "support/UserInput.h"
#include "window/Form1.h"

namespace brakvell {
namespace {

// The names a screen reader announces for the accessible objects below `object` that
// have `role`, in the order it walks them.
void collectNames(QAccessibleInterface* node, QAccessible::Role role, QStringList* names) {
  for (int i = 0; node && i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    if (!child) continue;
    if (child->role() == role) names->append(child->text(QAccessible::Name));
    collectNames(child, role, names);
  }
}

QStringList accessibleNames(QObject* object, QAccessible::Role role) {
  QStringList names;
  collectNames(QAccessible::queryAccessibleInterface(object), role, &names);
  return names;
}

// The entries of Qt's standard context menu of a text field, with their shortcuts.
const QStringList kEditMenu{"撤消(U)\tCtrl+Z", "重做(R)\tCtrl+Y", "剪切(T)\tCtrl+X",
                            "复制(C)\tCtrl+C", "粘贴(P)\tCtrl+V", "删除",
                            "全选\tCtrl+A"};

class QtTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    boxes.setParentWidget(&form);
    ASSERT_TRUE(form.startUp());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  // A right click on the text field through the window, as the platform delivers it;
  // returns what the menu that opens reads out, and closes it.
  QStringList contextMenuOf(QLineEdit* field) {
    auto* tabs = form.findChild<QTabWidget*>();
    for (QWidget* w = field; w && tabs; w = w->parentWidget())
      if (const int page = tabs->indexOf(w); page >= 0) tabs->setCurrentIndex(page);
    EXPECT_TRUE(field->isVisible());
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {},
                      field->mapTo(&form, field->rect().center()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
      ADD_FAILURE() << "no context menu opened on " << field->objectName().toStdString();
      return {};
    }
    const QStringList names = accessibleNames(menu, QAccessible::MenuItem);
    menu->close();
    return names;
  }

  test::ScratchGame game;
  MessageBoxes boxes;
  Form1 form{boxes};
};

TEST_F(QtTexts, MessageBoxButtonReadsQueDing) {
  // The restore button with its copy gone: the restore fails and says so in a real box.
  ASSERT_TRUE(QFile::remove(game.path("data/cfg/basic.baa")));
  QStringList buttons;
  QString boxText;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    boxText = box->text();
    buttons = accessibleNames(box, QAccessible::PushButton);
    box->button(QMessageBox::Ok)->click();
  });
  test::click(form.control<QPushButton>("Command1"));
  EXPECT_EQ(boxText, test::kRestoreFailed.text);
  EXPECT_EQ(buttons, QStringList{"确定"});
}

TEST_F(QtTexts, ContextMenusOfTextFieldsAreChinese) {
  // A text box, and the text field of an editable drop-down list once it is enabled.
  EXPECT_EQ(contextMenuOf(form.control<QLineEdit>("Text5")), kEditMenu);
  test::chooseByMouse(form.control<ChoiceCombo>("Combo1"), 3);
  test::chooseByMouse(form.control<ChoiceCombo>("Combo2"), 0);
  test::chooseByMouse(form.control<ChoiceCombo>("Combo3"), 0);
  auto* torpedoType = form.control<ChoiceCombo>("Combo4");
  ASSERT_TRUE(torpedoType->isEnabled());
  EXPECT_EQ(contextMenuOf(torpedoType->lineEdit()), kEditMenu);
}

}  // namespace
}  // namespace brakvell
