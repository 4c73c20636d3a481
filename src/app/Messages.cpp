#include "app/Messages.h"

#include <QMessageBox>

namespace brakvell {

void MessageBoxes::show(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent_);
  box.exec();
}

}  // namespace brakvell
