#include "app/Program.h"

#include <QApplication>

#include "app/Form1.h"
#include "app/Messages.h"

namespace brakvell {

int runProgram(Messages& messages) {
  Form1 window(messages);
  // Real boxes are modal to the window; recorded ones have nothing to attach to.
  if (auto* boxes = dynamic_cast<MessageBoxes*>(&messages)) boxes->setParentWidget(&window);
  if (!window.startUp()) return 1;
  window.show();
  return QApplication::exec();
}

}  // namespace brakvell
