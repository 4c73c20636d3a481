// Ends a start-up benchmark program as soon as its first window has painted its first frame,
// so the benchmark measures the time to the shown window and the peak memory until then, not
// the program's exit. (Qt's font database loads the whole font configuration on exit when
// nothing used it before: a plain window would pay for that, the editor not.) It watches
// the whole application, so that the editor's probe can start exactly as the program does.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

class EndWhenShown : public QObject {
 public:
  EndWhenShown() { QCoreApplication::instance()->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    // A window and all its children paint in one pass; the timer fires after it.
    if (event->type() == QEvent::Paint && !ending_ && object->isWidgetType() &&
        static_cast<QWidget*>(object)->isWindow()) {
      ending_ = true;
      QTimer::singleShot(0, [] { _exit(0); });
    }
    return false;
  }

 private:
  bool ending_ = false;
};
