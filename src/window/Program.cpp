#include "window/Program.h"

#include <QApplication>

#include "app/Messages.h"
#include "window/Form1.h"

namespace brakvell {

namespace {

int run(Form1& window) {
  if (!window.startUp()) return 1;
  window.show();
  return QApplication::exec();
}

}  // namespace

int runProgram() {
  // The window takes its boxes when it is made, and shows none before it starts up.
  MessageBoxes boxes;
  Form1 window(boxes);
  boxes.setParentWidget(&window);
  return run(window);
}

int runProgram(Messages& messages) {
  Form1 window(messages);
  return run(window);
}

}  // namespace brakvell
