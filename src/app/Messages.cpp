#include "app/Messages.h"

#include <QMessageBox>

namespace brakvell {

// The program's texts separate their lines with "\r". A label lays a lone "\r" out as a
// break on Linux but as a space on Windows, so each separator becomes "\n" for the box.
QString shownLines(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

void MessageBoxes::show(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, shownLines(text), QMessageBox::Ok, parent_);
  box.exec();
}

}  // namespace brakvell
