// The one seam through which the program shows its message boxes.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace brakvell {

// The answers to the question whether to save what was typed.
enum class SaveAnswer { Save, Discard, Cancel };

class Messages {
 public:
  virtual ~Messages() = default;
  // A modal box with a title, a text and a single OK button; returns when it is closed.
  virtual void show(const QString& title, const QString& text) = 0;
  // A modal question with the buttons 保存 (the default), 不保存 and 取消; closing the box
  // is 取消.
  virtual SaveAnswer askToSave(const QString& title, const QString& text) = 0;
};

// The real boxes: QMessageBox, no icon, OK only, modal to the window.
class MessageBoxes : public Messages {
 public:
  void setParentWidget(QWidget* parent) { parent_ = parent; }
  void show(const QString& title, const QString& text) override;
  SaveAnswer askToSave(const QString& title, const QString& text) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace brakvell
