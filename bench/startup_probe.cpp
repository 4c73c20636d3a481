// The editor's own start (window, start-up sequence, show), closed as soon as the window
// has been shown: what the start-up benchmark measures against the baseline.
#include <QApplication>
#include <QTimer>

#include "app/Form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  brakvell::MessageBoxes messages;
  brakvell::Form1 window(messages);
  messages.setParentWidget(&window);
  if (!window.startUp()) return 1;
  window.show();
  QTimer::singleShot(0, &app, &QApplication::quit);
  return app.exec();
}
