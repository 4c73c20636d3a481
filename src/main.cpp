// Starts the editor in the current folder, the game's installation folder.
#include <QApplication>

#include "app/Messages.h"
#include "app/Program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Names the per-user data folder that holds the career backups.
  QApplication::setOrganizationName(QStringLiteral("BRAKVELL"));
  QApplication::setApplicationName(QStringLiteral("brakvell"));
  brakvell::MessageBoxes messages;
  return brakvell::runProgram(messages);
}
