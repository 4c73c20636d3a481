// Baseline for the start-up benchmark: an empty Qt window of the editor's size, ended as
// soon as it has been shown.
#include <QApplication>
#include <QWidget>

#include "startup_shown.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(505, 352);
  EndWhenShown end(window);
  window.show();
  return app.exec();
}
