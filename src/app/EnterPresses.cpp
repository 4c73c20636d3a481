#include "app/EnterPresses.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace brakvell {

namespace {

// Lives as long as its box.
class EnterPress : public QObject {
 public:
  EnterPress(QWidget* box, QAbstractButton* button) : QObject(box), button_(button) {
    box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers other = key->modifiers() & ~Qt::KeypadModifier;
    if (!enter || other != Qt::NoModifier || !button_) return false;
    button_->click();
    return true;
  }

 private:
  QPointer<QAbstractButton> button_;
};

}  // namespace

void pressOnEnter(QWidget* box, QAbstractButton* button) { new EnterPress(box, button); }

}  // namespace brakvell
