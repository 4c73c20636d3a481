// The editor's own start (window, start-up sequence, show), ended as soon as the window
// has been shown: what the start-up benchmark measures against the baseline.
#include <QApplication>

#include "startup_shown.h"
#include "window/Form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  brakvell::MessageBoxes messages;
  brakvell::Form1 window(messages);
  messages.setParentWidget(&window);
  if (!window.startUp()) return 1;
  EndWhenShown end(window);
  window.show();
  return app.exec();
}
