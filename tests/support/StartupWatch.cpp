#include "support/StartupWatch.h"

#include <QApplication>
#include <QEvent>
#include <QTabWidget>

#include "window/Form1.h"

namespace brakvell::test {

ShownWindows::ShownWindows() { qApp->installEventFilter(this); }

ShownWindows::~ShownWindows() { qApp->removeEventFilter(this); }

bool ShownWindows::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    if (auto* form = qobject_cast<Form1*>(watched)) {
      ++count_;
      page_ = form->control<QTabWidget>(QStringLiteral("SSTab1"))->currentIndex();
      QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
    }
  }
  return false;
}

}  // namespace brakvell::test
