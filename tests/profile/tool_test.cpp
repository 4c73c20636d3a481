// brakvell-profile through its command line: get, set, batch and exit codes, files it
// refuses to read, and output that cannot be written.
#include "Version.h"
#include "support/ScratchGame.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brakvell {
namespace {

using test::firstBytes;
using test::growSparse;
using test::readBytes;
using test::ScratchGame;
using test::writeBytes;

struct ToolRun {
  int exitCode = -1;
  QByteArray out, err;
};

// `arrange` may redirect the process's streams before it starts.
ToolRun tool(const QStringList& arguments, const QByteArray& input = {},
             const std::function<void(QProcess&)>& arrange = {}) {
  QProcess process;
  if (arrange) arrange(process);
  process.start(QStringLiteral(BRAKVELL_BIN_DIR "/brakvell-profile"), arguments);
  EXPECT_TRUE(process.waitForStarted());
  process.write(input);
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(120000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

const QByteArray kSettings = "[S]\r\nk=1 ;x\r\nt=\xD3\xE3\xC0\xD7\r\n";
constexpr qint64 kMegabyte = qint64(1) << 20;

class Tool : public ::testing::Test {
 protected:
  Tool() { writeBytes(game.settingsPath(), kSettings); }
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

// As GetPrivateProfileString reads it: the quotation marks that enclose a value go, and a set
// of the value so read leaves the file as it was.
TEST_F(Tool, GetReadsAQuotedValueWithoutItsQuotationMarks) {
  const QByteArray quoted = "[S]\r\nd=\"a b\"\r\ns='\xD3\xE3'\r\nh=\"x'\r\n";
  writeBytes(game.settingsPath(), quoted);
  const struct {
    const char* key;
    QByteArray out;
  } cases[] = {{"d", "a b\n"}, {"s", "鱼\n"}, {"h", "\"x'\n"}};
  for (const auto& c : cases) {
    const ToolRun run = tool({"get", "S", c.key, "./data/cfg/basic.cfg"});
    EXPECT_EQ(run.exitCode, 0) << c.key;
    EXPECT_EQ(run.out, c.out) << c.key;
  }
  const ToolRun set = tool({"set", "S", "d", "a b", "./data/cfg/basic.cfg"});
  EXPECT_EQ(set.exitCode, 0);
  EXPECT_EQ(readBytes(game.settingsPath()), quoted);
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

class HugeFile : public Tool, public ::testing::WithParamInterface<qint64> {};

TEST_P(HugeFile, IsRefusedByGetSetAndBatchAndLeftAsItIs) {
  const qint64 size = GetParam();
  growSparse(game.settingsPath(), size);
  const QString file = QStringLiteral("./data/cfg/basic.cfg");
  const QByteArray refusal = "brakvell-profile: ./data/cfg/basic.cfg: the file cannot be read: ";
  for (const QStringList& arguments :
       {QStringList{"get", "S", "k", file}, QStringList{"set", "S", "k", "2", file}}) {
    const ToolRun run = tool(arguments);
    EXPECT_EQ(run.exitCode, 1) << arguments.join(' ').toStdString();
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.startsWith(refusal) && run.err.contains("64 MB")) << run.err.toStdString();
  }
  const ToolRun run = tool({"batch"},
                           "get\tS\tk\t./data/cfg/basic.cfg\n"
                           "set\tS\tk\t2\t./data/cfg/basic.cfg\n");
  EXPECT_EQ(run.exitCode, 1);
  const QList<QByteArray> lines = run.out.split('\n');
  ASSERT_EQ(lines.size(), 3) << run.out.toStdString();
  EXPECT_TRUE(lines[0].startsWith("error: ") && lines[0].contains("64 MB")) << lines[0].data();
  EXPECT_TRUE(lines[1].startsWith("error: ") && lines[1].contains("64 MB")) << lines[1].data();
  EXPECT_EQ(QFileInfo(game.settingsPath()).size(), size);
  EXPECT_EQ(firstBytes(game.settingsPath(), kSettings.size()), kSettings);
}

INSTANTIATE_TEST_SUITE_P(Sparse, HugeFile,
                         ::testing::Values(65 * kMegabyte, 100 * 1024 * kMegabyte),
                         [](const auto& info) {
                           return std::to_string(info.param / kMegabyte) + "MB";
                         });

TEST_F(Tool, GetOfAFolderExitsWithOneAndTheReason) {
  const ToolRun run = tool({"get", "S", "k", "./data/cfg"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "brakvell-profile: ./data/cfg: a folder is in the way\n");
}

// A FIFO, a device and an input/output error, and what stdout or stdin do: POSIX's.
#ifndef Q_OS_WIN

std::function<void(QProcess&)> outputTo(const QString& file) {
  return [file](QProcess& process) { process.setStandardOutputFile(file); };
}

std::function<void(QProcess&)> closedOutput() {
  return [](QProcess& process) { process.setChildProcessModifier([] { ::close(STDOUT_FILENO); }); };
}

std::function<void(QProcess&)> inputFrom(const QString& file) {
  return [file](QProcess& process) { process.setStandardInputFile(file); };
}

// As user and group 65534 when run as root, for whom no permission is refused.
std::function<void(QProcess&)> unprivileged() {
  return [](QProcess& process) {
    process.setChildProcessModifier([] {
      if (::geteuid() == 0 &&
          (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(99);
    });
  };
}

// A writer blocks in its open of a FIFO until a reader opens it: the writer still waiting
// after the tool has run shows that the tool never opened it.
TEST_F(Tool, RefusesAFifoWithoutOpeningIt) {
  const QByteArray fifo = QFile::encodeName(game.path("data/cfg/basic.cfg.fifo"));
  ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
  std::atomic<bool> writerOpened = false;
  std::thread writer([&] {
    const int fd = ::open(fifo.constData(), O_WRONLY | O_CLOEXEC);
    writerOpened = true;
    if (fd >= 0) ::close(fd);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the writer is waiting

  const ToolRun get = tool({"get", "S", "k", "./data/cfg/basic.cfg.fifo"});
  const ToolRun set = tool({"set", "S", "k", "2", "./data/cfg/basic.cfg.fifo"});
  const bool openedByTheTool = writerOpened;

  const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // releases it
  writer.join();
  if (reader >= 0) ::close(reader);
  EXPECT_FALSE(openedByTheTool);
  EXPECT_EQ(get.exitCode, 1);
  EXPECT_EQ(get.out, "");
  EXPECT_EQ(get.err,
            "brakvell-profile: ./data/cfg/basic.cfg.fifo: the file cannot be read: not a plain "
            "file\n");
  EXPECT_EQ(set.exitCode, 1);
  EXPECT_EQ(set.err, get.err);
}

TEST_F(Tool, RefusesDevices) {
  for (const QString device : {"/dev/null", "/dev/zero"}) {
    const ToolRun run = tool({"get", "S", "k", device});
    EXPECT_EQ(run.exitCode, 1) << device.toStdString();
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "brakvell-profile: " + device.toUtf8() +
                           ": the file cannot be read: not a plain file\n");
  }
  const ToolRun run = tool({"batch"}, "get\tS\tk\t/dev/zero\nget\tS\tk\t./data/cfg/basic.cfg\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "error: the file cannot be read: not a plain file\n1 ;x\n");
}

#ifdef Q_OS_LINUX
// A plain file of the system's whose first page is never mapped: its read fails with EIO.
TEST_F(Tool, AReadErrorExitsWithOneAndTheReason) {
  const ToolRun run = tool({"get", "S", "k", "/proc/self/mem"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  const QByteArray prefix = "brakvell-profile: /proc/self/mem: the file cannot be read: ";
  EXPECT_TRUE(run.err.startsWith(prefix) && run.err.size() > prefix.size() + 1)
      << run.err.toStdString();
}
#endif

TEST_F(Tool, AFileInAFolderWithoutPermissionExitsWithOne) {
  test::shareWithOthers(game.root());
  const QString folder = game.path("data/cfg");
  ASSERT_TRUE(
      QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const ToolRun locked = tool({"get", "S", "k", "./data/cfg/basic.cfg"}, {}, unprivileged());
  const ToolRun lockedOtherCase =
      tool({"get", "S", "k", "./Data/Cfg/basic.cfg"}, {}, unprivileged());
  const ToolRun missing = tool({"get", "S", "k", "./data/basic.cfg"}, {}, unprivileged());
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadOther | QFile::ExeOther);

  EXPECT_EQ(locked.exitCode, 1);
  EXPECT_EQ(locked.out, "");
  EXPECT_TRUE(
      locked.err.startsWith("brakvell-profile: ./data/cfg/basic.cfg: the file cannot be read: "))
      << locked.err.toStdString();
  EXPECT_EQ(lockedOtherCase.exitCode, 1) << lockedOtherCase.err.toStdString();
  EXPECT_EQ(missing.exitCode, 0) << "a missing file still reads as empty";
  EXPECT_EQ(missing.out, "\n");
}

TEST_F(Tool, OutputThatCannotBeWrittenExitsWithOne) {
  const struct {
    const char* name;
    QStringList arguments;
    QByteArray input;
    std::function<void(QProcess&)> arrange;
  } cases[] = {
      {"get into a full disk",
       {"get", "S", "k", "./data/cfg/basic.cfg"},
       {},
       outputTo("/dev/full")},
      {"get into a closed output", {"get", "S", "k", "./data/cfg/basic.cfg"}, {}, closedOutput()},
      {"batch into a full disk",
       {"batch"},
       "get\tS\tk\t./data/cfg/basic.cfg\n",
       outputTo("/dev/full")},
      {"batch into a closed output",
       {"batch"},
       "get\tS\tk\t./data/cfg/basic.cfg\n",
       closedOutput()},
      {"help into a full disk", {"--help"}, {}, outputTo("/dev/full")},
      {"version into a closed output", {"--version"}, {}, closedOutput()},
  };
  for (const auto& c : cases) {
    const ToolRun run = tool(c.arguments, c.input, c.arrange);
    EXPECT_EQ(run.exitCode, 1) << c.name;
    EXPECT_TRUE(run.err.startsWith("brakvell-profile: standard output: "))
        << c.name << ": " << run.err.data();
  }
  EXPECT_EQ(readBytes(game.settingsPath()), kSettings);
}

TEST_F(Tool, SetPrintsNothingAndSoNeedsNoOutput) {
  const ToolRun run = tool({"set", "S", "k", "2", "./data/cfg/basic.cfg"}, {}, closedOutput());
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(readBytes(game.settingsPath()), "[S]\r\nk=2\r\nt=\xD3\xE3\xC0\xD7\r\n");
}

// The next line's answer would be lost as well.
TEST_F(Tool, BatchStopsAtTheFirstAnswerThatCannotBeWritten) {
  const ToolRun run =
      tool({"batch"}, "get\tS\tk\t./data/cfg/basic.cfg\nset\tS\tk\t2\t./data/cfg/basic.cfg\n",
           outputTo("/dev/full"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(readBytes(game.settingsPath()), kSettings);
}

TEST_F(Tool, BatchInputThatCannotBeReadExitsWithOne) {
  const ToolRun run = tool({"batch"}, {}, inputFrom(game.path("data/cfg")));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.startsWith("brakvell-profile: standard input: ")) << run.err.toStdString();
}

// A line of 200 MB (of NUL bytes, from a sparse file) is skipped as a failed line; the tool
// keeps no more of it than a profile file's bound.
TEST_F(Tool, ABatchLineBeyondTheBoundIsAFailedLineInBoundedMemory) {
  const QString input = game.path("input");
  growSparse(input, 200 * kMegabyte);
  {
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("\nget\tS\tk\t./data/cfg/basic.cfg\n");
  }
  const ToolRun run = tool({"batch"}, {}, inputFrom(input));
  EXPECT_EQ(run.exitCode, 1);
  const QList<QByteArray> lines = run.out.split('\n');
  ASSERT_EQ(lines.size(), 3) << run.out.left(200).toStdString();
  EXPECT_TRUE(lines[0].startsWith("error: ") && lines[0].contains("64 MB")) << lines[0].data();
  EXPECT_EQ(lines[1], "1 ;x");
  struct rusage usage;
  ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &usage), 0);
  EXPECT_LT(usage.ru_maxrss, 128 * 1024) << "kilobytes at the peak";
}

#endif

}  // namespace
}  // namespace brakvell
