// A program from the game folder running at start-up, on Windows: a stand-in program copied
// into a scratch game folder (or beside it) and started there.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "app/RunningGame.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "support/WindowTest.h"

namespace brakvell {
namespace {

using test::Message;
using test::ScratchGame;

const Message kRunning{
    QStringLiteral("提示"),
    QStringLiteral(
        "游戏正在运行。对设置的修改将在下次启动游戏时生效；现在修改的存档可能会在游戏存档"
        "时被覆盖。")};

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

using RunningGameWindow = test::WindowTest<>;

TEST_F(RunningGameWindow, AProgramFromTheGameFolderGetsOneMessageAndTheStartGoesOn) {
  StandIn game(window.game.path("Game.exe"));
  ASSERT_TRUE(becomesRunning(window.game.root()));

  ASSERT_TRUE(window.form.startUp());

  EXPECT_EQ(window.messages.take(), std::vector<Message>{kRunning});
  EXPECT_FALSE(window.control<QLabel>("Label9")->text().isEmpty());
}

TEST_F(RunningGameWindow, AProgramFromAnotherFolderGetsNone) {
  // Beside the game folder, its name starting with the game folder's.
  const QString other = window.game.root() + "-old";
  StandIn elsewhere(other + "/Game.exe");
  ASSERT_TRUE(becomesRunning(other));

  ASSERT_TRUE(window.form.startUp());

  EXPECT_TRUE(window.messages.take().empty());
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
