// A program from the game folder running at start-up, on Windows: a stand-in program copied
// into a scratch game folder (or beside it) and started there; under Wine also a Unix process
// of another Wine prefix (a renamed sleep, as Wine names its programs), which only the Unix
// side lists; and the game folder spelled as Windows and Wine spell it too.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "support/ExpectedMessages.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "support/StartedWindow.h"
#include "support/WindowTest.h"
#include "window/Form1.h"
#include "window/RunningGame.h"
#include "windows/WinePaths.h"

namespace brakvell {
namespace {

using test::Message;
using test::ScratchGame;

using test::kGameRunning;

// The stand-in program copied to `path` and started there; it ends with the test, when its
// input closes.
class StandIn {
 public:
  explicit StandIn(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    const QString built = QCoreApplication::applicationDirPath() + "/windows_stand_in.exe";
    EXPECT_TRUE(QFile::copy(built, path)) << built.toStdString() << " to " << path.toStdString();
    process_.setProgram(path);
    process_.setWorkingDirectory(QDir::rootPath());
    process_.start();
    EXPECT_TRUE(process_.waitForStarted()) << path.toStdString();
  }
  ~StandIn() {
    process_.closeWriteChannel();
    if (process_.waitForFinished()) return;
    process_.kill();
    process_.waitForFinished();
  }
  qint64 pid() const { return process_.processId(); }

 private:
  QProcess process_;
};

bool becomesRunning(const QString& folder) {
  return QTest::qWaitFor([&] { return gameIsRunning(folder); }, 20000);
}

// A Unix process whose command line names it `name`, as Wine names a program it runs: sleep,
// started in the Unix folder `workingDirectory` with the environment changed by `environment`
// (arguments of env: VAR=value, -u VAR), as Wine runs the game in a prefix of its own.
class UnixStandIn {
 public:
  UnixStandIn(const QString& name, const QString& workingDirectory,
              const QStringList& environment) {
    EXPECT_TRUE(pidFolder_.isValid());
    const QString pidFile = test::unixPathOf(pidFolder_.filePath("pid"));
    // Its output goes nowhere: ctest waits for every holder of the test's output to end.
    const QString script = QStringLiteral(
        "echo $$ >\"$1\"; exec </dev/null >/dev/null 2>&1; cd \"$2\" && exec -a \"$3\" sleep 120");
    EXPECT_TRUE(test::runUnix(
        QStringList{"/usr/bin/env"} + environment +
            QStringList{"/bin/bash", "-c", script, "bash", pidFile, workingDirectory, name},
        false));
    EXPECT_TRUE(QTest::qWaitFor([&] { return settled(name); }, 10000)) << name.toStdString();
  }
  ~UnixStandIn() {
    if (!pid_.isEmpty()) test::runUnix({"/bin/kill", pid_}, true);
  }
  UnixStandIn(const UnixStandIn&) = delete;
  UnixStandIn& operator=(const UnixStandIn&) = delete;

 private:
  // Its pid written and its command line its name.
  bool settled(const QString& name) {
    if (pid_.isEmpty())
      pid_ = QString::fromUtf8(test::readBytes(pidFolder_.filePath("pid"))).trimmed();
    if (pid_.isEmpty()) return false;
    const QByteArray cmdline = test::readBytes("Z:/proc/" + pid_ + "/cmdline");
    return QString::fromUtf8(cmdline.left(cmdline.indexOf('\0'))) == name;
  }

  QTemporaryDir pidFolder_;
  QString pid_;
};

// Beside the game folder, a Wine prefix and a home folder (with a .wine of its own) that are
// not this program's, for the Unix stand-ins.
class OtherPrefix : public ::testing::Test {
 protected:
  OtherPrefix() {
    EXPECT_FALSE(unixGame.isEmpty());
    EXPECT_TRUE(QDir().mkpath(scratch.filePath("prefix/dosdevices")));
    EXPECT_TRUE(QDir().mkpath(scratch.filePath("home/.wine/dosdevices")));
  }

  // Drive `letter` of the prefix at `prefix` (inside the scratch folder) is `folder` (Unix).
  void link(const QString& prefix, char letter, const QString& folder) {
    const QString link =
        test::unixPathOf(scratch.filePath(prefix + "/dosdevices")) + "/" + letter + ":";
    ASSERT_TRUE(test::runUnix({"/bin/ln", "-s", folder, link}, true));
  }
  QStringList inOtherPrefix() const {
    return {"WINEPREFIX=" + test::unixPathOf(scratch.filePath("prefix"))};
  }
  QStringList inHomePrefix() const {
    return {"-u", "WINEPREFIX", "HOME=" + test::unixPathOf(scratch.filePath("home"))};
  }

  ScratchGame game{ScratchGame::Contents::Empty};
  const QDir scratch = QFileInfo(game.root()).dir();  // the game folder is its "game"
  const QString unixGame = test::unixPathOf(game.root());
};

TEST_F(OtherPrefix, AGameNamedThroughZIsRunning) {
  UnixStandIn running("Z:" + QString(unixGame).replace('/', '\\') + "\\Game.exe", "/",
                      inOtherPrefix());
  EXPECT_TRUE(becomesRunning(game.root()));
}

TEST_F(OtherPrefix, AGameNamedThroughADriveOfItsPrefixIsRunning) {
  link("prefix", 'd', test::unixPathOf(scratch.path()));
  UnixStandIn running("D:\\game\\Game.exe", "/", inOtherPrefix());
  EXPECT_TRUE(becomesRunning(game.root()));
}

TEST_F(OtherPrefix, AGameNamedThroughADriveOfTheHomesPrefixIsRunning) {
  link("home/.wine", 'e', unixGame);
  UnixStandIn running("E:\\tools\\Game.exe", "/", inHomePrefix());
  EXPECT_TRUE(becomesRunning(game.root()));
}

TEST_F(OtherPrefix, AGameNamedRelativeToItsWorkingDirectoryIsRunning) {
  UnixStandIn running("Game.exe", unixGame, inOtherPrefix());
  EXPECT_TRUE(becomesRunning(game.root()));
}

TEST_F(OtherPrefix, AGameNamedAsWineSpellsAUnixPathIsRunning) {
  UnixStandIn running(test::wineSpelling(unixGame) + "\\Game.exe", "/", inOtherPrefix());
  EXPECT_TRUE(becomesRunning(game.root()));
}

// Wine finds a short name's file in any prefix: the names depend on the long names alone.
TEST_F(OtherPrefix, AGameNamedThroughAShortNameIsRunning) {
  ASSERT_TRUE(QDir().mkpath(game.path("Silent Hunter Tools")));
  const QString shortTools =
      QFileInfo(test::shortPathOf(game.path("Silent Hunter Tools"))).fileName();
  ASSERT_NE(shortTools, "Silent Hunter Tools");
  link("prefix", 'd', test::unixPathOf(scratch.path()));
  UnixStandIn running("D:\\game\\" + shortTools + "\\Game.exe", "/", inOtherPrefix());
  EXPECT_TRUE(becomesRunning(game.root()));
}

TEST_F(OtherPrefix, AProgramBesideTheGameFolderIsNot) {
  ASSERT_TRUE(QDir().mkpath(game.root() + "-old"));
  link("prefix", 'd', test::unixPathOf(scratch.path()));
  UnixStandIn beside("D:\\game-old\\Game.exe", unixGame, inOtherPrefix());
  EXPECT_FALSE(gameIsRunning(game.root()));
}

// Those of this program's own prefix are the Windows listing's: it leaves out the editor.
TEST_F(OtherPrefix, AUnixProcessOfTheEditorsOwnPrefixIsLeftOut) {
  UnixStandIn own("Z:" + QString(unixGame).replace('/', '\\') + "\\brakvell.exe", "/", {});
  EXPECT_FALSE(gameIsRunning(game.root()));
}

TEST_F(OtherPrefix, TheStartUpSaysThatTheGameIsRunning) {
  game.setSettings(test::readBytes(test::sourcePath("demo/game/data/cfg/basic.cfg")));
  UnixStandIn running("Game.exe", unixGame, inOtherPrefix());
  test::RecordedMessages messages;
  Form1 form(messages);

  ASSERT_TRUE(test::startWindow(form, messages, {kGameRunning}));
}

// The game folder as the program may be given it: short names, Wine's spelling of its Unix path.
TEST(RunningGame, RecognisesTheGameFolderHoweverItIsSpelled) {
  ScratchGame game(ScratchGame::Contents::Empty);
  const QString spelledShort = test::shortPathOf(game.root());
  ASSERT_NE(QDir::fromNativeSeparators(spelledShort), game.root());
  const QString unixGame = test::unixPathOf(game.root());
  ASSERT_FALSE(unixGame.isEmpty());
  const QStringList spellings{game.root(), spelledShort, test::wineSpelling(unixGame)};
  {
    StandIn windowsGame(game.path("Game.exe"));
    ASSERT_TRUE(becomesRunning(game.root()));
    for (const QString& spelled : spellings)
      EXPECT_TRUE(gameIsRunning(spelled)) << spelled.toStdString();
  }
  {
    StandIn startedShort(test::shortPathOf(game.root()) + "\\Tools.exe");
    for (const QString& spelled : spellings)
      EXPECT_TRUE(becomesRunning(spelled)) << spelled.toStdString();
  }
  EXPECT_FALSE(gameIsRunning(spelledShort));
}

using RunningGameWindow = test::WindowTest<>;

TEST_F(RunningGameWindow, AProgramFromTheGameFolderGetsOneMessageAndTheStartGoesOn) {
  StandIn game(window.game.path("Game.exe"));
  ASSERT_TRUE(becomesRunning(window.game.root()));

  ASSERT_TRUE(test::startWindow(window, {kGameRunning}));
  EXPECT_FALSE(window.control<QLabel>("Label9")->text().isEmpty());
}

TEST_F(RunningGameWindow, AProgramFromAnotherFolderGetsNone) {
  // Beside the game folder, its name starting with the game folder's.
  const QString other = window.game.root() + "-old";
  StandIn elsewhere(other + "/Game.exe");
  ASSERT_TRUE(becomesRunning(other));

  ASSERT_TRUE(test::startWindow(window));
}

TEST(RunningGame, CountsAProgramAtAnyDepthWhateverTheLetterCase) {
  ScratchGame game(ScratchGame::Contents::Empty);
  StandIn launcher(game.path("Tools/Patch/LAUNCHER.EXE"));
  ASSERT_TRUE(becomesRunning(game.root()));
  EXPECT_TRUE(gameIsRunning(QDir::toNativeSeparators(game.root()).toUpper()));
  EXPECT_FALSE(gameIsRunning(game.path("Tools/Other")));
}

TEST(RunningGame, LeavesOutTheEditorItself) {
  ScratchGame game(ScratchGame::Contents::Empty);
  StandIn editor(game.path("brakvell.exe"));
  ASSERT_TRUE(becomesRunning(game.root()));
  EXPECT_FALSE(gameIsRunning(game.root(), editor.pid()));
}

}  // namespace
}  // namespace brakvell
