// brakvell-profile through its command line: get, set, batch and exit codes.
#include "Version.h"
#include "support/ScratchGame.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace brakvell {
namespace {

using test::readBytes;
using test::ScratchGame;
using test::writeBytes;

struct ToolRun {
  int exitCode = -1;
  QByteArray out, err;
};

ToolRun tool(const QStringList& arguments, const QByteArray& input = {}) {
  QProcess process;
  process.start(QStringLiteral(BRAKVELL_BIN_DIR "/brakvell-profile"), arguments);
  EXPECT_TRUE(process.waitForStarted());
  process.write(input);
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished());
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

class Tool : public ::testing::Test {
 protected:
  Tool() { writeBytes(game.settingsPath(), "[S]\r\nk=1 ;x\r\nt=\xD3\xE3\xC0\xD7\r\n"); }
  ScratchGame game{ScratchGame::Contents::Empty};
};

TEST_F(Tool, GetPrintsTheValueInUtf8) {
  const struct {
    QStringList arguments;
    QByteArray out;
  } cases[] = {
      {{"get", "S", "k", "./data/Cfg/basic.cfg"}, "1 ;x\n"},
      {{"get", "s", "T", ".\\data\\cfg\\basic.cfg"}, "鱼雷\n"},
      {{"get", "S", "missing", "./data/cfg/basic.cfg"}, "\n"},
      {{"get", "S", "k", "./data/cfg/missing.cfg"}, "\n"},
  };
  for (const auto& c : cases) {
    const ToolRun run = tool(c.arguments);
    EXPECT_EQ(run.exitCode, 0) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(run.out, c.out) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(Tool, SetWritesCodePage936) {
  const ToolRun run = tool({"set", "S", "t", QString::fromUtf8("中文"), "./data/Cfg/basic.cfg"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out + run.err, "");
  EXPECT_EQ(readBytes(game.settingsPath()), "[S]\r\nk=1 ;x\r\nt=\xD6\xD0\xCE\xC4\r\n");
}

TEST_F(Tool, RefusedOrFailedSetExitsWithOneAndTheReason) {
  const QStringList cases[] = {
      {"set", "S", "k", "a\nb", "./data/cfg/basic.cfg"},
      {"set", "S", "k", QString::fromUtf8("🐟"), "./data/cfg/basic.cfg"},
      {"set", "S", "k", "2", "./missing/basic.cfg"},
      {"set", "S", "k", "2", "./data/cfg"},
  };
  for (const QStringList& arguments : cases) {
    const ToolRun run = tool(arguments);
    EXPECT_EQ(run.exitCode, 1) << arguments.join(' ').toStdString();
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.startsWith("brakvell-profile: " + arguments.last().toUtf8() + ": "))
        << run.err.toStdString();
  }
  EXPECT_EQ(readBytes(game.settingsPath()), "[S]\r\nk=1 ;x\r\nt=\xD3\xE3\xC0\xD7\r\n");
}

TEST_F(Tool, WrongUsageExitsWithTwo) {
  const QStringList cases[] = {{},
                               {"get", "S", "k"},
                               {"set", "S", "k", "f"},
                               {"put", "S", "k", "f"},
                               {"--verbose"},
                               {"--help", "get"},
                               {"--version", "--help"}};
  for (const QStringList& arguments : cases) {
    const ToolRun run = tool(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(run.err.startsWith("usage:"));
    EXPECT_EQ(run.out, "") << arguments.join(' ').toStdString();
  }
}

TEST_F(Tool, HelpAndVersionGoToStandardOutputAndExitWithZero) {
  const QByteArray usage = tool({}).err;
  ASSERT_TRUE(usage.contains("--help | --version")) << usage.toStdString();
  const struct {
    QStringList arguments;
    QByteArray out;
  } cases[] = {
      {{"--help"}, usage},
      {{"-h"}, usage},
      {{"--version"}, "brakvell-profile " BRAKVELL_VERSION "\n"},
  };
  for (const auto& c : cases) {
    const ToolRun run = tool(c.arguments);
    EXPECT_EQ(run.exitCode, 0) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(run.out, c.out) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(run.err, "") << c.arguments.join(' ').toStdString();
  }
  EXPECT_EQ(readBytes(game.settingsPath()), "[S]\r\nk=1 ;x\r\nt=\xD3\xE3\xC0\xD7\r\n");
}

TEST_F(Tool, BatchRunsEachLineAsItsOwnOperation) {
  const QByteArray input =
      "get\tS\tk\t./data/Cfg/basic.cfg\n"
      "set\tS\tk\t2\t./data/cfg/basic.cfg\n"
      "get\tS\tK\t./DATA/cfg/basic.cfg\r\n"
      "set\tNew\tn\t\xE4\xB8\xAD\t./data/cfg/basic.cfg\n"
      "set\tS\tk\t\xF0\x9F\x90\x9F\t./data/cfg/basic.cfg\n"
      "frobnicate\n"
      "get\tnew\tN\t./data/cfg/basic.cfg";
  const ToolRun run = tool({"batch"}, input);
  EXPECT_EQ(run.exitCode, 1) << "one line failed";
  const QList<QByteArray> lines = run.out.split('\n');
  ASSERT_EQ(lines.size(), 8) << run.out.toStdString();
  EXPECT_EQ(lines[0], "1 ;x");
  EXPECT_EQ(lines[1], "ok");
  EXPECT_EQ(lines[2], "2");
  EXPECT_EQ(lines[3], "ok");
  EXPECT_TRUE(lines[4].startsWith("error: ")) << lines[4].toStdString();
  EXPECT_TRUE(lines[5].startsWith("error: ")) << lines[5].toStdString();
  EXPECT_EQ(lines[6], "中");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(readBytes(game.settingsPath()),
            "[S]\r\nk=2\r\nt=\xD3\xE3\xC0\xD7\r\n[New]\r\nn=\xD6\xD0\r\n");
}

TEST_F(Tool, BatchOfGoodLinesExitsWithZero) {
  const ToolRun run = tool({"batch"}, "set\tS\tk\t3\t./data/cfg/basic.cfg\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "ok\n");
}

}  // namespace
}  // namespace brakvell
