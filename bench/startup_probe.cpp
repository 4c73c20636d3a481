// The editor started as main.cpp starts it on the working directory (names, language,
// window, start-up sequence, show), ended as soon as its window has painted: what the
// start-up benchmark measures against its floor.
#include <QApplication>

#include "app/Language.h"
#include "startup_shown.h"
#include "window/Program.h"

int main(int argc, char* argv[]) {
  QApplication::setOrganizationName(QStringLiteral("BRAKVELL"));
  QApplication::setApplicationName(QStringLiteral("brakvell"));
  QApplication app(argc, argv);
  QApplication::setDesktopFileName(QStringLiteral("io.github.brakvell.Brakvell"));
  brakvell::setLanguage(brakvell::startLanguage());
  EndWhenShown end;
  return brakvell::runProgram();
}
