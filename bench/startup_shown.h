// Ends a start-up benchmark program as soon as its window has painted its first frame, so
// the benchmark measures the time to the shown window and the peak memory until then, not
// the program's exit. (Qt's font database loads the whole font configuration on exit when
// nothing used it before: an empty window would pay for that, the editor not.)
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

class EndWhenShown : public QObject {
 public:
  explicit EndWhenShown(QWidget& window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The window and all its children paint in one pass; the timer fires after it.
    if (event->type() == QEvent::Paint && !ending_) {
      ending_ = true;
      QTimer::singleShot(0, [] { _exit(0); });
    }
    return false;
  }

 private:
  bool ending_ = false;
};
