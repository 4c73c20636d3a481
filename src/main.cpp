// Starts the editor in the current folder, the game's installation folder.
#include <QApplication>

#include "app/Messages.h"
#include "app/Program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  brakvell::MessageBoxes messages;
  return brakvell::runProgram(messages);
}
