#include "support/ModalDialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "support/UserInput.h"

namespace brakvell::test {

namespace {

class PaintFilter : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    return type == QEvent::Paint || type == QEvent::UpdateRequest || type == QEvent::UpdateLater ||
           type == QEvent::Expose;
  }
};

}  // namespace

NoPainting::NoPainting() : filter_(std::make_unique<PaintFilter>()) {
  qApp->installEventFilter(filter_.get());
}

NoPainting::~NoPainting() = default;

struct WhenDialogOpens::Impl {
  QTimer poll;
  bool opened = false;
};

WhenDialogOpens::WhenDialogOpens(const QString& name, std::function<void(QDialog&)> act)
    : d(std::make_unique<Impl>()) {
  d->poll.setInterval(10);
  QObject::connect(&d->poll, &QTimer::timeout, [this, name, act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog->objectName() != name) return;
    d->poll.stop();
    d->opened = true;
    // A window that paints nothing is never exposed; its buttons take clicks all the same.
    static_cast<void>(QTest::qWaitForWindowExposed(dialog, 1000));
    act(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
  d->poll.start();
}

WhenDialogOpens::~WhenDialogOpens() = default;

bool WhenDialogOpens::opened() const { return d->opened; }

void clickButton(QDialog& dialog, const QString& name) {
  auto* button = dialog.findChild<QPushButton*>(name);
  ASSERT_NE(button, nullptr) << name.toStdString();
  ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name.toStdString();
  QTest::mouseClick(button, Qt::LeftButton);
}

QStringList rowsOf(QDialog& dialog, const QString& list) {
  QStringList rows;
  auto* tree = dialog.findChild<QTreeWidget*>(list);
  if (!tree) {
    ADD_FAILURE() << "no list " << list.toStdString();
    return rows;
  }
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(tree);
  QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
  if (!cells) {
    ADD_FAILURE() << "the list " << list.toStdString() << " reads as no table";
    return rows;
  }
  for (int row = 0; row < cells->rowCount(); ++row) {
    QStringList columns;
    for (int column = 0; column < cells->columnCount(); ++column) {
      QAccessibleInterface* cell = cells->cellAt(row, column);
      columns << (cell ? cell->text(QAccessible::Name) : QString());
    }
    rows << columns.join(QStringLiteral(" | "));
  }
  return rows;
}

bool restoreDefaults(QWidget* command1, bool confirm) {
  WhenDialogOpens answer(QStringLiteral("RestoreDefaultsDialog"), [confirm](QDialog& dialog) {
    clickButton(dialog, confirm ? QStringLiteral("ConfirmButton") : QStringLiteral("CancelButton"));
  });
  click(command1);
  return answer.opened();
}

}  // namespace brakvell::test
