// Baseline for the start-up benchmark: an empty Qt window of the editor's size, closed as
// soon as it has been shown.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(505, 352);
  window.show();
  QTimer::singleShot(0, &app, &QApplication::quit);
  return app.exec();
}
