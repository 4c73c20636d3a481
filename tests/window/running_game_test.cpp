// A program from the game folder running at start-up: the rules by which a process counts,
// tried on made-up processes, and on Linux stand-in programs started from a scratch game folder.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "support/ExpectedMessages.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "support/StartedWindow.h"
#include "support/WindowTest.h"
#include "window/Form1.h"
#include "window/Program.h"
#include "window/RunningGame.h"

namespace brakvell {
namespace {

using test::Message;
using test::ScratchGame;

using test::kGameRunning;

// --- The Windows rule ---------------------------------------------------------------------

TEST(ImageInFolder, CountsAnImageAtAnyDepthWhateverItsLetterCase) {
  // The image comes with backslashes and the folder with forward slashes, so both must be brought
  // to one spelling before they are compared.
  EXPECT_TRUE(imageInFolder("C:\\Games\\SH3\\sh3.exe", "C:/Games/SH3"));
  EXPECT_TRUE(imageInFolder("c:\\games\\sh3\\SH3.EXE", "C:/Games/SH3"));
  EXPECT_TRUE(imageInFolder("C:\\Games\\SH3\\tools\\patch\\run.exe", "C:/Games/SH3"));
  // Here the separators are swapped, and the folder's trailing backslash must not lead to a
  // doubled separator in the comparison.
  EXPECT_TRUE(imageInFolder("C:/Games/SH3/sh3.exe", "C:\\Games\\SH3\\"));
  // The `\\?\` in front only marks a long Windows path; it has to come off first, or the drive
  // letters would never line up.
  EXPECT_TRUE(imageInFolder("\\\\?\\C:\\Games\\SH3\\sh3.exe", "C:/Games/SH3"));
  EXPECT_TRUE(imageInFolder("D:\\sh3.exe", "D:/"));
}

TEST(ImageInFolder, LeavesOutImagesBesideAndAboveTheFolder) {
  // "C:/Games/SH3-old" starts with the text "C:/Games/SH3", so a bare prefix test would count it.
  // The match must end at a separator.
  EXPECT_FALSE(imageInFolder("C:\\Games\\SH3-old\\sh3.exe", "C:/Games/SH3"));
  EXPECT_FALSE(imageInFolder("C:\\Games\\SH3 Copy\\sh3.exe", "C:/Games/SH3"));
  EXPECT_FALSE(imageInFolder("C:\\Games\\sh3.exe", "C:/Games/SH3"));
  // The folder's own path is not an image inside it.
  EXPECT_FALSE(imageInFolder("C:\\Games\\SH3", "C:/Games/SH3"));
  // The dots are resolved before the comparison: this is C:\Games\sh3.exe, one folder above,
  // although its text starts with the game folder.
  EXPECT_FALSE(imageInFolder("C:\\Games\\SH3\\..\\sh3.exe", "C:/Games/SH3"));
  EXPECT_FALSE(imageInFolder("D:\\Games\\SH3\\sh3.exe", "C:/Games/SH3"));
  // An empty image path counts as no match.
  EXPECT_FALSE(imageInFolder("", "C:/Games/SH3"));
}

// --- The Linux rule -----------------------------------------------------------------------

const QString kGame = QStringLiteral("/g/SH3");

// The last two members stay empty, so `namesProgramIn` must work without a `drive` or `resolve`
// function; the tests that need one set it on the result.
ProcessCommand command(QStringList arguments, QString workingDirectory = {}) {
  return ProcessCommand{std::move(arguments), std::move(workingDirectory), {}, {}};
}

TEST(NamesProgramIn, CountsAUnixPathToAnExeInTheFolderAtAnyDepth) {
  EXPECT_TRUE(namesProgramIn(command({"/g/SH3/sh3.exe"}), kGame));
  EXPECT_TRUE(namesProgramIn(command({"/g/SH3/SH3.EXE"}), kGame));
  EXPECT_TRUE(namesProgramIn(command({"/g/SH3/tools/patch/run.Exe"}), kGame));
  // Cleaned, this is /g/SH3/sh3.exe, so a detour through another folder still counts.
  EXPECT_TRUE(namesProgramIn(command({"/g/other/../SH3/sh3.exe"}), kGame));
  // Every argument is a candidate, not just the first: when a loader is started by hand, the
  // program it runs comes second.
  EXPECT_TRUE(namesProgramIn(command({"/usr/bin/wine", "/g/SH3/sh3.exe", "-window"}), kGame));
}

TEST(NamesProgramIn, LeavesOutOtherFilesAndFolders) {
  // Being in the folder is not enough; the name must end in .exe, in whatever letter case.
  EXPECT_FALSE(namesProgramIn(command({"/g/SH3/sh3"}), kGame));
  EXPECT_FALSE(namesProgramIn(command({"/g/SH3/readme.txt"}), kGame));
  EXPECT_FALSE(namesProgramIn(command({"/g/SH3-old/sh3.exe"}), kGame));
  EXPECT_FALSE(namesProgramIn(command({"/g/sh3.exe"}), kGame));
  EXPECT_FALSE(namesProgramIn(command({"/g/SH3/../sh3.exe"}), kGame));
  // Unix file names keep their letter case.
  EXPECT_FALSE(namesProgramIn(command({"/g/sh3/sh3.exe"}), kGame));
  // A process may have no command line at all, as Linux kernel threads do. It does not count, and
  // its missing first argument must not be touched.
  EXPECT_FALSE(namesProgramIn(command({}), kGame));
}

TEST(NamesProgramIn, CountsAWindowsPathThroughZWhateverItsLetterCase) {
  // With no `drive` function, Z: stands for the Unix root, as Wine sets it up by default:
  // Z:\g\SH3\sh3.exe becomes /g/SH3/sh3.exe.
  EXPECT_TRUE(namesProgramIn(command({"Z:\\g\\SH3\\sh3.exe"}), kGame));
  // Unlike a Unix path, one that came in Windows spelling is compared without regard to letter
  // case.
  EXPECT_TRUE(namesProgramIn(command({"z:\\G\\sh3\\SH3.EXE"}), kGame));
  EXPECT_TRUE(namesProgramIn(command({"Z:/g/SH3/sh3.exe"}), kGame));
  EXPECT_TRUE(namesProgramIn(command({"\\\\?\\Z:\\g\\SH3\\sh3.exe"}), kGame));
  EXPECT_TRUE(namesProgramIn(command({"\\??\\Z:\\g\\SH3\\sh3.exe"}), kGame));
  EXPECT_FALSE(namesProgramIn(command({"Z:\\g\\SH3-old\\sh3.exe"}), kGame));
}

TEST(NamesProgramIn, CountsAWindowsPathThroughTheDriveLettersOfThePrefix) {
  // Records each letter asked for, to pin down both how often the prefix is consulted and in which
  // letter case.
  std::vector<QChar> asked;
  ProcessCommand process = command({"D:\\SH3\\sh3.exe"});
  process.drive = [&](QChar letter) {
    asked.push_back(letter);
    // A null string means that the prefix has no such drive. With D: as /g, D:\SH3\sh3.exe becomes
    // /g/SH3/sh3.exe.
    return letter == u'd' ? QStringLiteral("/g") : QString();
  };
  EXPECT_TRUE(namesProgramIn(process, kGame));
  // One question for one path, with the letter in lower case though the path says "D:". This must
  // stand before the later calls, which add to `asked`.
  EXPECT_EQ(asked, std::vector<QChar>{u'd'});

  // This becomes /g/sh3/sh3.exe, which matches /g/SH3 only because Windows paths ignore letter
  // case.
  process.arguments = {"d:\\sh3\\sh3.exe"};
  EXPECT_TRUE(namesProgramIn(process, kGame));
  process.arguments = {"C:\\SH3\\sh3.exe"};  // a letter the prefix does not have
  EXPECT_FALSE(namesProgramIn(process, kGame));
  process.arguments = {"D:\\other\\sh3.exe"};
  EXPECT_FALSE(namesProgramIn(process, kGame));
}

TEST(NamesProgramIn, TakesZFromThePrefixWhenItHasIt) {
  ProcessCommand process = command({"Z:\\SH3\\sh3.exe"});
  // The prefix's own Z: takes the place of the Unix root, so Z:\SH3\sh3.exe becomes
  // /g/SH3/sh3.exe.
  process.drive = [](QChar letter) { return letter == u'z' ? QStringLiteral("/g") : QString(); };
  EXPECT_TRUE(namesProgramIn(process, kGame));
  // With Z: as /g this is /g/g/SH3/sh3.exe. Once the prefix has a Z:, there is no second try from
  // the root.
  process.arguments = {"Z:\\g\\SH3\\sh3.exe"};
  EXPECT_FALSE(namesProgramIn(process, kGame));
}

TEST(NamesProgramIn, AsksForNoDriveWithoutAWindowsPath) {
  // None of the three arguments has a drive letter: two are Unix paths and the last is relative,
  // so the prefix need not be looked up.
  ProcessCommand process = command({"/usr/bin/wine", "/g/SH3/sh3.exe", "sh3.exe"}, "/g/SH3");
  process.drive = [](QChar) -> QString {
    ADD_FAILURE() << "a drive was asked for";
    return {};
  };
  EXPECT_TRUE(namesProgramIn(process, kGame));
}

TEST(NamesProgramIn, ResolvesARelativePathAgainstTheWorkingDirectory) {
  EXPECT_TRUE(namesProgramIn(command({"sh3.exe"}, "/g/SH3"), kGame));
  // Backslashes separate folders in a relative path too: this becomes /g/SH3/./sh3.exe and then
  // /g/SH3/sh3.exe.
  EXPECT_TRUE(namesProgramIn(command({".\\sh3.exe"}, "/g/SH3"), kGame));
  EXPECT_TRUE(namesProgramIn(command({"tools\\run.exe"}, "/g/SH3"), kGame));
  EXPECT_TRUE(namesProgramIn(command({"SH3/sh3.exe"}, "/g"), kGame));
  // The root as working directory already ends in a slash; joining must still give /g/SH3/sh3.exe.
  EXPECT_TRUE(namesProgramIn(command({"g/SH3/sh3.exe"}, "/"), kGame));
  EXPECT_FALSE(namesProgramIn(command({"sh3.exe"}, "/g"), kGame));
  // The path leaves the folder the process stands in: /g/SH3/../sh3.exe is /g/sh3.exe.
  EXPECT_FALSE(namesProgramIn(command({"../sh3.exe"}, "/g/SH3"), kGame));
  EXPECT_FALSE(namesProgramIn(command({"sh3.exe"}), kGame));  // working directory unknown
  // From the current drive's root: no drive to take it from.
  EXPECT_FALSE(namesProgramIn(command({"\\sh3.exe"}, "/g/SH3"), kGame));
}

TEST(NamesProgramIn, LeavesOutAProcessThatOnlyStandsInTheFolder) {
  // The working directory serves only to complete a relative path to an .exe; by itself it says
  // nothing about what the process runs.
  EXPECT_FALSE(namesProgramIn(command({"-bash"}, "/g/SH3"), kGame));
  EXPECT_FALSE(namesProgramIn(command({"vim", "notes.txt"}, "/g/SH3"), kGame));
  // The .exe named lies in /opt. An absolute path is not moved into the working directory.
  EXPECT_FALSE(namesProgramIn(command({"/usr/bin/wine", "/opt/tool.exe"}, "/g/SH3"), kGame));
}

TEST(NamesProgramIn, MatchesThePathWithItsFoldersResolved) {
  ProcessCommand process = command({"/home/p/SH3/sh3.exe"});
  // Without a `resolve` function the path is compared as written, and /home/p/SH3 is not below
  // /g/SH3.
  EXPECT_FALSE(namesProgramIn(process, kGame));
  // Plays the part of a link from /home/p to /g. `replace` changes the string in place, hence the
  // copy of the const path.
  process.resolve = [](const QString& path) {
    return QString(path).replace(QLatin1String("/home/p/"), QLatin1String("/g/"));
  };
  EXPECT_TRUE(namesProgramIn(process, kGame));
}

TEST(NamesProgramIn, CountsAUnixPathAsWineSpellsIt) {
  // What follows `unix` is a path from the Unix root with backslashes: \g\SH3\sh3.exe is
  // /g/SH3/sh3.exe. No drive is involved.
  EXPECT_TRUE(namesProgramIn(command({"\\\\?\\unix\\g\\SH3\\sh3.exe"}), kGame));
  EXPECT_TRUE(namesProgramIn(command({"\\\\?\\UNIX\\g\\SH3\\tools\\run.exe"}), kGame));
  EXPECT_TRUE(namesProgramIn(command({"\\??\\unix\\g\\SH3\\sh3.exe"}, "/elsewhere"), kGame));
  // Wine finds it by its exact letter case, and it is no path relative to the working directory.
  EXPECT_FALSE(namesProgramIn(command({"\\\\?\\unix\\g\\sh3\\sh3.exe"}), kGame));
  EXPECT_FALSE(namesProgramIn(command({"\\\\?\\unix\\g\\SH3-old\\sh3.exe"}), kGame));
  // This is /sh3.exe. It would count wrongly if the rest were joined to the working directory,
  // which is the game folder here.
  EXPECT_FALSE(namesProgramIn(command({"\\\\?\\unix\\sh3.exe"}, kGame), kGame));
}

// --- The Unix processes, as either program reads them ----------------------------------------

// A made-up /proc: processes with their command lines, working directories and environments,
// and the folders and links of the files they name.
class MadeUpUnix {
 public:
  // Lays a process out as Linux does under /proc. In `cmdline` and `environ` each entry ends with
  // a NUL, the last one too, so one is added after the join.
  void addProcess(int pid, const QStringList& arguments, const QString& workingDirectory,
                  const QStringList& environment) {
    const QString process = QStringLiteral("/proc/%1").arg(pid);
    pids_.append(QString::number(pid));
    files_.insert(process + "/cmdline", (arguments.join(QChar(u'\0')) + QChar(u'\0')).toUtf8());
    // With an empty environment no file is stored, so reading it gives empty bytes, just as a file
    // that cannot be read does here.
    if (!environment.isEmpty())
      files_.insert(process + "/environ", (environment.join(QChar(u'\0')) + QChar(u'\0')).toUtf8());
    // `cwd` is a link in /proc, so it goes among the paths that resolve, not among the files with
    // contents.
    paths_.insert(process + "/cwd", workingDirectory);
  }
  void addFolder(const QString& folder) { paths_.insert(folder, folder); }
  void addLink(const QString& link, const QString& target) { paths_.insert(link, target); }

  // The functions look into this object through `this`: it must outlive the returned side, and
  // processes added later are seen as well. A path that was not added reads as empty bytes or
  // resolves to an empty string.
  UnixSide side() const {
    return {"/home/me", [this](const QString& path) { return files_.value(path); },
            [this](const QString& folder) { return folder == "/proc" ? pids_ : QStringList{}; },
            [this](const QString& path) { return paths_.value(path); }};
  }

 private:
  QStringList pids_;
  QHash<QString, QByteArray> files_;
  QHash<QString, QString> paths_;  // what each existing path resolves to
};

TEST(WinePrefixOf, IsTheProcesssWinePrefixOrTheWineFolderOfItsHome) {
  MadeUpUnix madeUp;
  // This process and the next differ only in the order of the two variables. WINEPREFIX must win
  // in both, so the search cannot stop at the first HOME.
  madeUp.addProcess(10, {"a.exe"}, "/", {"HOME=/home/p", "WINEPREFIX=/pfx/game"});
  madeUp.addProcess(11, {"a.exe"}, "/", {"WINEPREFIX=/pfx/game", "HOME=/home/p"});
  madeUp.addProcess(12, {"a.exe"}, "/", {"USER=p", "HOME=/home/p"});
  madeUp.addProcess(13, {"a.exe"}, "/", {});  // another user's: its environment cannot be read
  EXPECT_EQ(winePrefixOf("/proc/10", madeUp.side()), "/pfx/game");
  EXPECT_EQ(winePrefixOf("/proc/11", madeUp.side()), "/pfx/game");
  EXPECT_EQ(winePrefixOf("/proc/12", madeUp.side()), "/home/p/.wine");
  // With no environment to read, the home folder given by the side, /home/me, takes the place of
  // the process's own.
  EXPECT_EQ(winePrefixOf("/proc/13", madeUp.side()), "/home/me/.wine");
}

TEST(UnixProgramRunsIn, ReadsEachProcessThroughTheSideAndAsksWhatIsLeftOut) {
  MadeUpUnix madeUp;
  // Only folders are added, not the programs in them: the match rests on resolving a program's
  // folder, and the .exe itself need not resolve.
  for (const char* folder : {"/", "/g", "/g/SH3", "/g/SH3/tools", "/pfx/game"})
    madeUp.addFolder(folder);
  // Wine keeps a prefix's drives as links in `dosdevices`, named by lower-case letter and colon.
  // Process 20's D:\SH3\sh3.exe thus becomes /g/SH3/sh3.exe.
  madeUp.addLink("/pfx/game/dosdevices/d:", "/g");
  madeUp.addLink("/home/p/SH3", "/g/SH3");
  madeUp.addProcess(1, {"/sbin/init"}, "/", {});
  madeUp.addProcess(20, {"D:\\SH3\\sh3.exe"}, "/", {"WINEPREFIX=/pfx/game"});
  madeUp.addProcess(21, {"tools\\run.exe"}, "/g/SH3", {});
  madeUp.addProcess(22, {"/home/p/SH3/sh3.exe"}, "/", {});
  madeUp.addProcess(23, {"C:\\SH3\\sh3.exe"}, "/", {"WINEPREFIX=/pfx/game"});  // no C: there

  // The function passed in returns true to leave a process out. `runsWith` leaves out all but
  // `kept` and also returns which processes it was asked about.
  const auto runsWith = [&](const QStringList& kept) {
    QStringList asked;
    const bool runs = unixProgramRunsIn(kGame, madeUp.side(), [&](const QString& process) {
      asked.append(process);
      return !kept.contains(process);
    });
    return std::make_pair(runs, asked);
  };
  // With every match left out, the search has to go on to the end. Only processes that name a
  // program in the folder are asked about, so 1 and 23 do not appear.
  EXPECT_EQ(runsWith({}), std::make_pair(false, QStringList({"/proc/20", "/proc/21", "/proc/22"})));
  for (const char* process : {"/proc/20", "/proc/21", "/proc/22"})
    EXPECT_TRUE(runsWith({process}).first) << process;
  // Keeping these two changes nothing, since neither names a program in the game folder.
  EXPECT_FALSE(runsWith({"/proc/1", "/proc/23"}).first);
}

#ifdef Q_OS_LINUX
// --- Stand-in programs on Linux -----------------------------------------------------------

// A program started for a test, ended with it.
class StandIn {
 public:
  // `program` with `arguments`, in `workingDirectory`, with `environment`.
  StandIn(const QString& program, const QStringList& arguments, const QString& workingDirectory,
          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    // All of this must be set before `start()`, which launches the process with the values held at
    // that moment.
    process_.setProgram(program);
    process_.setArguments(arguments);
    process_.setWorkingDirectory(workingDirectory);
    process_.setProcessEnvironment(environment);
    process_.start();
    // EXPECT rather than ASSERT, because an ASSERT returns from its function and cannot be used in
    // a constructor.
    EXPECT_TRUE(process_.waitForStarted()) << program.toStdString();
  }
  ~StandIn() {
    process_.kill();
    process_.waitForFinished();
  }

  qint64 pid() const { return process_.processId(); }
  // Its command line, one entry per argument, once the process has settled into it.
  QStringList arguments() const {
    // Read afresh at each call, because a process's command line changes when it runs `exec`.
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList parts;
    // The NUL after the last argument leaves an empty part at the end of the split. Dropping empty
    // parts also drops arguments that are really empty.
    for (const QByteArray& part : file.readAll().split('\0'))
      if (!part.isEmpty()) parts << QFile::decodeName(part);
    return parts;
  }
  bool settlesAs(const QString& first) const {
    // Tries for up to ten seconds. `value(0)` gives an empty string while there are no arguments,
    // where indexing would go out of range.
    return QTest::qWaitFor([&] { return arguments().value(0) == first; }, 10000);
  }

 private:
  QProcess process_;
};

QString sleepProgram() { return QStandardPaths::findExecutable(QStringLiteral("sleep")); }

// `sleep 60` whose command line names it `name`, as Wine names the programs it runs.
std::unique_ptr<StandIn> named(
    const QString& name, const QString& workingDirectory,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  // The word after the `-c` script becomes its `$0`, which `exec -a` hands to sleep as its first
  // argument. It needs bash, as a plain sh may not know `-a`. `exec` keeps the process id, so
  // `pid()` is that of the sleep.
  auto standIn = std::make_unique<StandIn>(QStringLiteral("bash"),
                                           QStringList{"-c", "exec -a \"$0\" sleep 60", name},
                                           workingDirectory, environment);
  // Before the `exec`, bash's own command line also holds `name`, as its last argument. Waiting
  // makes sure the tests look at the sleep and not at the shell.
  EXPECT_TRUE(standIn->settlesAs(name)) << standIn->arguments().join(' ').toStdString();
  return standIn;
}

// A copy of sleep at `path`: a program that the system runs as it is named.
void copySleepTo(const QString& path) {
  // `QFile::copy` makes no folders, and fails if the target already exists.
  QDir().mkpath(QFileInfo(path).path());
  // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own next
  // check.
  ASSERT_TRUE(QFile::copy(sleepProgram(), path)) << path.toStdString();
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

bool becomesRunning(const QString& folder) {
  // A program just started may not be visible under its own name yet, so the question is repeated
  // for up to ten seconds.
  return QTest::qWaitFor([&] { return gameIsRunning(folder); }, 10000);
}

QString windowsSpelling(const QString& path) { return QString(path).replace(u'/', u'\\'); }

// An environment without a Wine prefix of its own, with `home` as the home folder.
QProcessEnvironment withHome(const QString& home) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // An inherited WINEPREFIX would take precedence over the home folder, so it has to go for HOME
  // to decide.
  environment.remove(QStringLiteral("WINEPREFIX"));
  environment.insert(QStringLiteral("HOME"), home);
  return environment;
}

// A Wine prefix whose drive `letter` is `folder`, as winecfg links it.
void makePrefix(const QString& prefix, char letter, const QString& folder) {
  ASSERT_TRUE(QDir().mkpath(prefix + "/dosdevices"));
  // `QFile::link` takes the target first and the link's name second: for 'd' the link is
  // dosdevices/d: and points to `folder`.
  ASSERT_TRUE(QFile::link(folder, prefix + "/dosdevices/" + letter + ":"));
}

using RunningGameWindow = test::WindowTest<>;

TEST_F(RunningGameWindow, AProgramFromTheGameFolderGetsOneMessageAndTheStartGoesOn) {
  copySleepTo(window.game.path("Game.exe"));
  // Started from elsewhere: the program's place counts, not the working directory.
  StandIn game(window.game.path("Game.exe"), {"60"}, QDir::rootPath());
  ASSERT_TRUE(becomesRunning(window.game.root()));

  ASSERT_TRUE(test::startWindow(window, {kGameRunning}));
  EXPECT_FALSE(window.control<QLabel>("Label9")->text().isEmpty());
}

// Messages recorded with whether the window was on the screen when each came; the first
// ends the program's event loop.
class MessagesSeenOnWindow : public test::RecordedMessages {
 public:
  void show(const QString& title, const QString& text) override {
    // Looked up before the message is passed on. The window belongs to `runProgram`, so the test
    // can find it only among the application's top-level widgets.
    bool shown = false;
    for (QWidget* widget : QApplication::topLevelWidgets())
      shown = shown || (qobject_cast<Form1*>(widget) && widget->isVisible());
    windowShown.push_back(shown);
    RecordedMessages::show(title, text);
    // Queued, so that it takes effect in the event loop even if the message comes before the loop
    // runs, when a direct `quit` would do nothing.
    QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
  }
  // One entry for each message, in the order they came.
  std::vector<bool> windowShown;
};

TEST(RunningGameProgram, TheNoticeComesOnceTheWindowIsShown) {
  ScratchGame game(ScratchGame::Contents::Demo);
  copySleepTo(game.path("Game.exe"));
  StandIn running(game.path("Game.exe"), {"60"}, QDir::rootPath());
  ASSERT_TRUE(becomesRunning(game.root()));
  MessagesSeenOnWindow messages;
  // Without a notice nothing would end the event loop and the test would hang; after 20 seconds
  // the timer records a failure and quits.
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, [] {
    ADD_FAILURE() << "no notice";
    QApplication::quit();
  });
  giveUp.start(20000);

  EXPECT_EQ(runProgram(messages), 0);

  EXPECT_EQ(messages.take(), std::vector<Message>{kGameRunning});
  // Exactly one entry, and true: the window was already visible when the only message came.
  EXPECT_EQ(messages.windowShown, std::vector<bool>{true});
}

TEST_F(RunningGameWindow, TwoProgramsFromTheGameFolderStillGetOneMessage) {
  copySleepTo(window.game.path("Game.exe"));
  copySleepTo(window.game.path("tools/Launcher.exe"));
  StandIn game(window.game.path("Game.exe"), {"60"}, window.game.root());
  StandIn launcher(window.game.path("tools/Launcher.exe"), {"60"}, window.game.root());
  ASSERT_TRUE(becomesRunning(window.game.root()));

  ASSERT_TRUE(test::startWindow(window, {kGameRunning}));
}

TEST_F(RunningGameWindow, AShellStandingInTheGameFolderGetsNone) {
  // A command after sleep keeps the shell waiting for it rather than becoming it.
  const QString sh = QStandardPaths::findExecutable(QStringLiteral("sh"));
  // The shell's own command line names sh and no .exe; only its working directory is the game
  // folder.
  StandIn shell(sh, {"-c", "sleep 60; true"}, window.game.root());
  ASSERT_TRUE(shell.settlesAs(sh));
  // Without this check the test could pass merely because the shell stood somewhere else.
  ASSERT_EQ(QFileInfo(QStringLiteral("/proc/%1/cwd").arg(shell.pid())).canonicalFilePath(),
            QFileInfo(window.game.root()).canonicalFilePath());

  ASSERT_TRUE(test::startWindow(window));
}

TEST_F(RunningGameWindow, AProgramFromAnotherFolderGetsNone) {
  // Beside the game folder, its name starting with the game folder's.
  const QString other = window.game.root() + "-old";
  copySleepTo(other + "/Game.exe");
  // Its working directory is the game folder, so the test covers both a similar folder name and a
  // process standing inside.
  StandIn elsewhere(other + "/Game.exe", {"60"}, window.game.root());
  // Asked of the program's own folder first: once it is found there, the missing message cannot
  // come from looking too early.
  ASSERT_TRUE(becomesRunning(other));

  ASSERT_TRUE(test::startWindow(window));
}

TEST(RunningGame, CountsAnExeNamedAsAUnixPathAtAnyDepth) {
  ScratchGame game(ScratchGame::Contents::Empty);
  const auto standIn = named(game.path("bin/x64/GAME.EXE"), QDir::rootPath());
  EXPECT_TRUE(gameIsRunning(game.root()));
}

TEST(RunningGame, CountsAnExeNamedAsAWindowsPathThroughZ) {
  ScratchGame game(ScratchGame::Contents::Empty);
  // Even the folders are in capitals: /tmp/x/game/Game.exe would be named Z:\TMP\X\GAME\GAME.EXE.
  const auto standIn =
      named("Z:" + windowsSpelling(game.path("Game.exe")).toUpper(), QDir::rootPath());
  EXPECT_TRUE(gameIsRunning(game.root()));
}

TEST(RunningGame, CountsAnExeNamedThroughADriveOfItsOwnPrefix) {
  ScratchGame game(ScratchGame::Contents::Empty);
  const QDir scratch = QFileInfo(game.root()).dir();  // the game folder is its "game"
  // D: is the folder above the game, so D:\game\Game.exe leads to Game.exe in the game folder.
  makePrefix(scratch.filePath("prefix"), 'd', scratch.path());
  QProcessEnvironment environment = withHome(scratch.filePath("home"));
  // Set after `withHome`, which removes the variable. No prefix is made in that home, so D: can
  // come only from this one.
  environment.insert(QStringLiteral("WINEPREFIX"), scratch.filePath("prefix"));

  const auto standIn = named("D:\\game\\Game.exe", QDir::rootPath(), environment);
  EXPECT_TRUE(gameIsRunning(game.root()));
}

TEST(RunningGame, CountsAnExeNamedThroughADriveOfTheHomePrefix) {
  ScratchGame game(ScratchGame::Contents::Empty);
  const QDir scratch = QFileInfo(game.root()).dir();
  // E: is the game folder itself, so E:\Game.exe is a program directly in it. With WINEPREFIX
  // removed, the prefix is found as .wine in the home folder.
  makePrefix(scratch.filePath("home/.wine"), 'e', game.root());

  const auto standIn = named("E:\\Game.exe", QDir::rootPath(), withHome(scratch.filePath("home")));
  EXPECT_TRUE(gameIsRunning(game.root()));
}

TEST(RunningGame, LeavesOutADriveThePrefixDoesNotHave) {
  ScratchGame game(ScratchGame::Contents::Empty);
  const QDir scratch = QFileInfo(game.root()).dir();
  makePrefix(scratch.filePath("home/.wine"), 'e', game.root());

  // The prefix has only E:. An unknown letter must not fall back to the root or to another drive.
  const auto standIn = named("F:\\Game.exe", QDir::rootPath(), withHome(scratch.filePath("home")));
  EXPECT_FALSE(gameIsRunning(game.root()));
}

TEST(RunningGame, CountsAnExeNamedRelativeToTheWorkingDirectory) {
  ScratchGame game(ScratchGame::Contents::Empty);
  const auto inside = named("Game.exe", game.root());
  EXPECT_TRUE(gameIsRunning(game.root()));
}

TEST(RunningGame, CountsAnExeNamedRelativeToTheFolderAbove) {
  ScratchGame game(ScratchGame::Contents::Empty);
  // Joined to the folder above, with the backslash as separator, this gives Game.exe in the game
  // folder.
  const auto above = named("game\\Game.exe", QFileInfo(game.root()).path());
  EXPECT_TRUE(gameIsRunning(game.root()));
}

TEST(RunningGame, LeavesOutAFileThatIsNoExe) {
  ScratchGame game(ScratchGame::Contents::Empty);
  // The name holds ".exe" but does not end in it, and standing in the game folder does not help.
  const auto standIn = named(game.path("Game.exe.txt"), game.root());
  EXPECT_FALSE(gameIsRunning(game.root()));
}

TEST(RunningGame, LeavesOutTheEditorItself) {
  ScratchGame game(ScratchGame::Contents::Empty);
  const auto standIn = named(game.path("brakvell.exe"), game.root());
  ASSERT_TRUE(gameIsRunning(game.root()));
  EXPECT_FALSE(gameIsRunning(game.root(), standIn->pid()));
}

TEST(RunningGame, FindsTheGameFolderThroughALink) {
  ScratchGame game(ScratchGame::Contents::Empty);
  const QString link = QFileInfo(game.root()).path() + "/link";
  ASSERT_TRUE(QFile::link(game.root(), link));
  const auto throughLink = named(link + "/Game.exe", QDir::rootPath());
  // The process names the link and the question names the real folder; the next line asks by the
  // link too. Both sides must be resolved for both to hold.
  EXPECT_TRUE(gameIsRunning(game.root()));
  EXPECT_TRUE(gameIsRunning(link));
}
#endif

}  // namespace
}  // namespace brakvell
