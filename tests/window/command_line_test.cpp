// The editor's command line, answered without a display, and the one version number that
// both programs report.
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "Version.h"
#include "support/ScratchGame.h"

namespace brakvell {
namespace {

// What one finished run left behind; -1 is an exit code neither test accepts, so an unfilled
// record cannot pass for success.
struct ProgramRun {
  int exitCode = -1;
  QByteArray out, err;
};

// Blocks until the program from the build's own folder ends. Its checks are EXPECTs, so a failure
// here is recorded and the caller still gets a result to compare.
ProgramRun run(const QString& program, const QStringList& arguments) {
  QProcess process;
  // No display at all: these answers must not need one.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Qt stops a program that asks for a platform plugin it cannot load, so an answer given only
  // after the GUI starts would fail here.
  environment.insert("QT_QPA_PLATFORM", "no-such-platform");
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(BRAKVELL_BIN_DIR "/") + program, arguments);
  EXPECT_TRUE(process.waitForFinished());
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(CommandLine, TheVersionIsTheProjectsOne) {
  const QByteArray cmake = test::readBytes(test::sourcePath("CMakeLists.txt"));
  const QRegularExpressionMatch project =
      QRegularExpression(R"(project\(brakvell VERSION (\d+\.\d+\.\d+) )")
          .match(QString::fromUtf8(cmake));
  ASSERT_TRUE(project.hasMatch());
  EXPECT_EQ(project.captured(1), BRAKVELL_VERSION);
  const QByteArray changelog = test::readBytes(test::sourcePath("packaging/changelog"));
  // The closing bracket ends the number, so 1.2.3 is not taken for 1.2.30.
  EXPECT_TRUE(changelog.startsWith("brakvell (" BRAKVELL_VERSION ") "))
      << changelog.left(40).toStdString();
  for (const char* program : {"brakvell", "brakvell-profile"}) {
    const ProgramRun version = run(program, {"--version"});
    EXPECT_EQ(version.exitCode, 0) << program;
    EXPECT_EQ(version.out, QByteArray(program) + " " BRAKVELL_VERSION "\n");
    EXPECT_EQ(version.err, "") << program;
  }
}

TEST(CommandLine, EditorHelpGoesToStandardOutput) {
  for (const char* option : {"--help", "-h"}) {
    const ProgramRun help = run("brakvell", {option});
    EXPECT_EQ(help.exitCode, 0) << option;
    EXPECT_TRUE(
        help.out.startsWith("usage: brakvell [--help | --version | --choose | GAME_FOLDER]\n"))
        << option;
    EXPECT_TRUE(help.out.contains("cd ~/Games/SH3 && brakvell")) << help.out.toStdString();
    // The line break before the name keeps the usage line, which also holds GAME_FOLDER, from
    // satisfying this.
    EXPECT_TRUE(help.out.contains("\nGAME_FOLDER ")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("\n--choose ")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("man 6 brakvell")) << help.out.toStdString();
    EXPECT_EQ(help.err, "") << option;
  }
}

}  // namespace
}  // namespace brakvell
