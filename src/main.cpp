// Starts the editor on the game's installation folder: the current folder, the one named on
// the command line, or the one the player chooses (the desktop menu's way).
#include <QApplication>

#include <cstdio>
#include <cstring>

#include "Version.h"
#include "app/Language.h"
#include "profile/StandardStreams.h"
#include "window/GraphicalSession.h"
#include "window/Program.h"

namespace {

constexpr const char* kUsage =
    "usage: brakvell [--help | --version | --choose | GAME_FOLDER]\n"
    "Start it in the game's installation folder, the one that holds data/cfg/basic.cfg,\n"
    "for example: cd ~/Games/SH3 && brakvell\n"
    "GAME_FOLDER  start it on that folder instead, for example: brakvell ~/Games/SH3\n"
    "--choose     choose the game folder in a dialog (it opens at the one used last)\n"
    "More in the manual page: man 6 brakvell\n";

}  // namespace

int main(int argc, char* argv[]) {
  // Names the per-user folders: the career backups' and the settings' (the last game folder,
  // the language).
  QApplication::setOrganizationName(QStringLiteral("BRAKVELL"));
  QApplication::setApplicationName(QStringLiteral("brakvell"));
  QApplication::setApplicationVersion(QStringLiteral(BRAKVELL_VERSION));
  // Answered before the QApplication exists, so that they need no display.
  useBinaryStandardStreams();  // the same bytes on every platform
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      const QByteArray line = QApplication::applicationName().toUtf8() + ' ' +
                              QApplication::applicationVersion().toUtf8() + '\n';
      std::fputs(line.constData(), stdout);
      return 0;
    }
  }
  const std::unique_ptr<QApplication> app = brakvell::makeApplicationOrExit(argc, argv);
  // The menu entry's name, by which the desktop gives the window the entry's icon.
  QApplication::setDesktopFileName(QStringLiteral("io.github.brakvell.Brakvell"));
  // Qt has taken its own options (-platform and the like) out of the arguments by now.
  const std::optional<brakvell::GameFolder> start =
      brakvell::gameFolderFromArguments(QApplication::arguments().mid(1));
  if (!start) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // The player's choice, else the system's language (a first start).
  brakvell::setLanguage(brakvell::startLanguage());
  return brakvell::runProgram(*start);
}
