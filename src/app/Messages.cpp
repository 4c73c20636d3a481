#include "app/Messages.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace brakvell {

namespace {

// The program's texts separate their lines with "\r"; the box's label gets "\n", the line
// break that Qt's text layout takes on every platform, where a lone "\r" was seen run into
// one line on Windows.
QString shownLines(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

}  // namespace

void MessageBoxes::show(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, shownLines(text), QMessageBox::Ok, parent_);
  box.exec();
}

// The buttons' texts are the program's own, not the platform's: the same words everywhere.
SaveAnswer MessageBoxes::askToSave(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent_);
  QPushButton* save =
      box.addButton(QCoreApplication::translate("Messages", "保存"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QCoreApplication::translate("Messages", "不保存"),
                                       QMessageBox::DestructiveRole);
  QPushButton* cancel =
      box.addButton(QCoreApplication::translate("Messages", "取消"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return SaveAnswer::Save;
  if (box.clickedButton() == discard) return SaveAnswer::Discard;
  return SaveAnswer::Cancel;
}

}  // namespace brakvell
