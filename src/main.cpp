// Starts the editor in the current folder, the game's installation folder.
#include <QApplication>

#include "app/Form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  brakvell::MessageBoxes messages;
  brakvell::Form1 window(messages);
  messages.setParentWidget(&window);
  if (!window.startUp()) return 1;
  window.show();
  return app.exec();
}
