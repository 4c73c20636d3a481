// Starts the editor in the current folder, the game's installation folder.
#include <QApplication>

#include <cstdio>
#include <cstring>

#include "Version.h"
#include "app/QtTranslations.h"
#include "profile/StandardStreams.h"
#include "window/Program.h"

namespace {

constexpr const char* kUsage =
    "usage: brakvell [--help | --version]\n"
    "Start it in the game's installation folder, the one that holds data/cfg/basic.cfg,\n"
    "for example: cd ~/Games/SH3 && brakvell\n";

}  // namespace

int main(int argc, char* argv[]) {
  // Names the per-user data folder that holds the career backups.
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
  QApplication app(argc, argv);
  brakvell::installChineseTranslations(app);
  return brakvell::runProgram();
}
