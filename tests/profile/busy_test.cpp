// Files that another program holds for a moment (a scanner, a sync client, the game): each
// operation is tried again after growing waits, a file held for good is reported as in use
// with nothing changed, and nothing of the program's is left behind. The seam stands for
// the holder: the Windows tests hold real files.
#include "profile/BusyRetry.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileStore.h"
#include "support/ExpectedMessages.h"
#include "support/HeldFiles.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "support/StartedWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "app/EditorContext.h"
#include "career/CareerEditor.h"
#include "career/DocumentsFolder.h"
#include "window/Form1.h"

namespace brakvell {
namespace {

using test::HeldFiles;
using test::Message;
using test::readBytes;
using test::ScratchGame;
using test::writeBytes;

const QByteArray kBefore = "[S]\r\nk=1\r\n";
// The waits before the second try and each one after it.
const QList<int> kAllWaits = {10, 20, 50, 100, 200, 400, 800};

QStringList filesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

class Busy : public ::testing::Test {
 protected:
  Busy() { writeBytes(game.path("a.cfg"), kBefore); }
  ScratchGame game{ScratchGame::Contents::Empty};
  ProfileStore store;
  HeldFiles held;
};

// Each operation that another program can block, held for its first tries.
TEST_F(Busy, AFileHeldForAMomentIsTriedAgainUntilTheOperationGoesThrough) {
  const struct {
    const char* name;
    QString file;
    FileOperation operation;
    int busyTries;
    bool (*operate)(ProfileStore&, const ScratchGame&);
  } cases[] = {
      {"read", "a.cfg", FileOperation::Read, 3,
       [](ProfileStore& s, const ScratchGame&) { return s.readValue("S", "k", "a.cfg") == "1"; }},
      {"replace", "a.cfg", FileOperation::Replace, 3,
       [](ProfileStore& s, const ScratchGame& g) {
         return s.writeValue("S", "k", "2", "a.cfg") &&
                readBytes(g.path("a.cfg")) == "[S]\r\nk=2\r\n";
       }},
      {"copy", "a.baa", FileOperation::Replace, 2,
       [](ProfileStore& s, const ScratchGame& g) {
         return s.copyFile("a.cfg", "a.baa") && readBytes(g.path("a.baa")) == kBefore;
       }},
      {"remove", "a.cfg", FileOperation::Remove, 4,
       [](ProfileStore&, const ScratchGame& g) {
         return removeProfileFile(g.path("a.cfg")) && !QFileInfo::exists(g.path("a.cfg"));
       }},
      {"remove_folder", "sub", FileOperation::RemoveFolder, 1,
       [](ProfileStore&, const ScratchGame& g) {
         return QDir().mkdir(g.path("sub")) && removeFolder(g.path("sub")) &&
                !QFileInfo::exists(g.path("sub"));
       }},
      // Qt's mkpath races with another process that makes a parent: a second try finds it.
      {"make_folders", "new", FileOperation::MakeFolder, 1,
       [](ProfileStore&, const ScratchGame& g) {
         return makeFolders(g.path("some/new")) && QFileInfo(g.path("some/new")).isDir();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchGame game{ScratchGame::Contents::Empty};
    writeBytes(game.path("a.cfg"), kBefore);
    ProfileStore fresh;
    held.hold(c.file, c.operation, c.busyTries);
    EXPECT_TRUE(c.operate(fresh, game));
    EXPECT_EQ(held.tries(c.file, c.operation), c.busyTries + 1);
    EXPECT_EQ(held.takeWaits(), kAllWaits.first(c.busyTries))
        << "growing waits, none before the first";
    EXPECT_TRUE(fresh.takeFailures().empty());
    EXPECT_EQ(filesIn(game.root()).filter(".tmp"), QStringList()) << "no temporary file left";
  }
}

// A file held all the while: the write fails as in use, after some 1.6 s of waits, and the
// file and its folder are as they were.
TEST_F(Busy, AFileHeldForGoodIsAFailedWriteInUseThatChangesNothing) {
  const struct {
    const char* name;
    FileOperation operation;
    bool inReaction;
  } cases[] = {
      {"replace", FileOperation::Replace, false},
      {"replace_in_a_reaction", FileOperation::Replace, true},
      {"read_before_the_write", FileOperation::Read, false},
      {"read_in_a_reaction", FileOperation::Read, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    held.hold("a.cfg", c.operation);
    if (c.inReaction) store.beginReaction();
    const bool written = store.writeValue("S", "k", "2", "a.cfg");
    const std::vector<WriteFailure> failures =
        c.inReaction ? store.endReaction() : store.takeFailures();
    EXPECT_FALSE(written && !c.inReaction);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].file, "a.cfg");
    EXPECT_TRUE(failures[0].busy);
    EXPECT_FALSE(failures[0].permissionDenied) << "no advice on permissions";
    EXPECT_EQ(failures[0].reason, inUseReason());
    EXPECT_EQ(held.takeWaits(), kAllWaits);
    EXPECT_EQ(readBytes(game.path("a.cfg")), kBefore);
    EXPECT_EQ(filesIn(game.root()), QStringList{"a.cfg"}) << "nothing left behind";
    held.release("a.cfg", c.operation);
    EXPECT_TRUE(store.writeValue("S", "k", "1", "a.cfg"))
        << "the same store writes once it is free";
  }
}

TEST_F(Busy, AFileHeldForGoodReadsAsEmptyAndSaysItIsInUse) {
  held.hold("a.cfg", FileOperation::Read);
  store.beginReaction();
  EXPECT_EQ(store.readValue("S", "k", "a.cfg"), "");
  EXPECT_EQ(store.whyUnreadable("a.cfg"), inUseReason());
  const FileRead read = store.readFile("a.cfg");
  EXPECT_EQ(read.kind, FileRead::Kind::Unreadable);
  EXPECT_TRUE(read.busy);
  QString reason;
  bool busy = false;
  EXPECT_FALSE(store.copyFile("a.cfg", "a.baa", &reason, &busy));
  EXPECT_TRUE(busy);
  EXPECT_EQ(reason, inUseReason());
  EXPECT_TRUE(store.endReaction().empty());
  EXPECT_EQ(held.takeWaits(), kAllWaits) << "read once for the whole reaction";
  EXPECT_FALSE(QFileInfo::exists(game.path("a.baa")));
}

// Two files of one reaction (a career's pair): the second held for good puts the first back.
TEST_F(Busy, APairWhoseSecondFileIsHeldIsNeverTorn) {
  for (const bool firstExisted : {true, false}) {
    SCOPED_TRACE(firstExisted ? "the first file was there" : "the first file is new");
    ScratchGame game{ScratchGame::Contents::Empty};
    if (firstExisted) writeBytes(game.path("careers.cfg"), kBefore);
    writeBytes(game.path("patrols.cfg"), kBefore);
    ProfileStore store;
    QStringList replaced;
    store.setReplaceObserver([&](const QString& path) { replaced << QFileInfo(path).fileName(); });
    held.hold("patrols.cfg", FileOperation::Replace);

    store.beginReaction();
    store.writeValue("S", "k", "2", "careers.cfg");
    store.writeValue("S", "k", "3", "patrols.cfg");
    const std::vector<WriteFailure> failures = store.endReaction();

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].file, "patrols.cfg");
    EXPECT_TRUE(failures[0].busy);
    EXPECT_EQ(readBytes(game.path("patrols.cfg")), kBefore);
    if (firstExisted) {
      EXPECT_EQ(readBytes(game.path("careers.cfg")), kBefore) << "its earlier bytes are back";
      EXPECT_EQ(replaced, QStringList({"careers.cfg", "careers.cfg"}));
    } else {
      EXPECT_FALSE(QFileInfo::exists(game.path("careers.cfg"))) << "made, and gone again";
      EXPECT_EQ(replaced, QStringList({"careers.cfg"}));
    }
    EXPECT_EQ(filesIn(game.root()).filter(".tmp"), QStringList());
    // A later reaction reads the files as they are, and writes both once they are free.
    held.release("patrols.cfg", FileOperation::Replace);
    store.beginReaction();
    EXPECT_EQ(store.readValue("S", "k", "careers.cfg"), firstExisted ? "1" : "");
    store.writeValue("S", "k", "2", "careers.cfg");
    store.writeValue("S", "k", "3", "patrols.cfg");
    EXPECT_TRUE(store.endReaction().empty());
    EXPECT_EQ(readBytes(game.path("patrols.cfg")), "[S]\r\nk=3\r\n");
  }
}

// The disk fails twice: the file that keeps its new bytes is named, as changed.
TEST_F(Busy, AFileThatCannotGetItsBytesBackIsNamed) {
  writeBytes(game.path("b.cfg"), kBefore);
  held.holdAfter("a.cfg", FileOperation::Replace, 1);
  held.hold("b.cfg", FileOperation::Replace);
  store.beginReaction();
  store.writeValue("S", "k", "2", "a.cfg");
  store.writeValue("S", "k", "3", "b.cfg");
  const std::vector<WriteFailure> failures = store.endReaction();
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0].file, "b.cfg");
  EXPECT_TRUE(failures[0].busy);
  EXPECT_EQ(failures[1].file, "a.cfg");
  EXPECT_TRUE(failures[1].notPutBack);
  EXPECT_EQ(readBytes(game.path("a.cfg")), "[S]\r\nk=2\r\n");
  EXPECT_EQ(readBytes(game.path("b.cfg")), kBefore);
}

// Whole files written together (a restore) put back what they replaced, as a reaction does.
TEST_F(Busy, WholeFilesWithTheSecondHeldLeaveTheFirstAsItWas) {
  writeBytes(game.path("b.cfg"), kBefore);
  held.hold("b.cfg", FileOperation::Replace);
  const auto failure = store.writeFiles({{"a.cfg", "[A]\r\n"}, {"b.cfg", "[B]\r\n"}});
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->write.file, "b.cfg");
  EXPECT_TRUE(failure->write.busy);
  EXPECT_TRUE(failure->notPutBack.isEmpty());
  EXPECT_EQ(readBytes(game.path("a.cfg")), kBefore);
  EXPECT_EQ(readBytes(game.path("b.cfg")), kBefore);
}

// The program's own temporary files of a file, and nothing else of that folder.
TEST_F(Busy, LeftoverTemporaryFilesAreRemovedAndAHeldOneByALaterWrite) {
  const QStringList own = {"a.cfg.0123abcd.tmp", "A.CFG.89ABCDEF.TMP", "a.cfg.ffffffff.tmp"};
  const QStringList others = {"a.cfg.tmp",           "a.cfg.0123abc.tmp",  "a.cfg.0123abcde.tmp",
                              "a.cfg.0123abcg.tmp",  "b.cfg.0123abcd.tmp", "a.cfg.0123abcd.tmp.txt",
                              "xa.cfg.0123abcd.tmp", "a.cfg.0123abcd"};
  for (const QString& name : own + others) writeBytes(game.path(name), "x");
  held.hold("a.cfg.ffffffff.tmp", FileOperation::Remove);

  store.removeLeftovers(".\\A.cfg");

  QStringList expected = others + QStringList{"a.cfg", "a.cfg.ffffffff.tmp"};
  expected.sort();
  EXPECT_EQ(filesIn(game.root()), expected);
  EXPECT_EQ(held.takeWaits(), QList<int>()) << "one try each: a start never waits for them";
  held.release("a.cfg.ffffffff.tmp", FileOperation::Remove);
  EXPECT_TRUE(store.writeValue("S", "k", "2", "b.cfg"));
  EXPECT_FALSE(QFileInfo::exists(game.path("a.cfg.ffffffff.tmp"))) << "removed by a later write";
}

// The window: the in-use message, the wait cursor while it waits, and none afterwards.
TEST(BusyWindow, AWriteHeldForGoodShowsTheInUseMessageUnderTheWaitCursor) {
  ScratchGame game{ScratchGame::Contents::Empty};
  game.setSettings(kBefore);
  test::RecordedMessages messages;
  Form1 form{messages};
  HeldFiles held;
  held.hold("basic.cfg", FileOperation::Replace);

  form.context().react(
      [&] { form.context().profile().writeValue("S", "k", "2", "./data/Cfg/basic.cfg"); });

  const QString text = "文件正被其他程序使用（例如杀毒软件、OneDrive等同步程序或游戏）：" +
                       test::settingsInMessages() + "\r修改未保存，请稍后再试。";
  EXPECT_EQ(messages.take(), std::vector<Message>{Message({"出错", text})});
  EXPECT_EQ(held.takeCursors(), QList<bool>(kAllWaits.size(), true));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(game.settings(), kBefore);
}

// At a first start a held settings file is in use, not missing; a moment's hold is waited out.
TEST(BusyWindow, AtTheFirstStartAHeldSettingsFileIsReportedAsInUse) {
  for (const int busyTries : {HeldFiles::kForGood, 4}) {
    SCOPED_TRACE(busyTries);
    ScratchGame game{ScratchGame::Contents::Empty};
    game.setSettings("[FATIGUE_COEF]\r\nSpecificFactor60=-0.1\r\n");
    test::RecordedMessages messages;
    Form1 form{messages};
    form.career().setDocumentsFolder(std::make_unique<FixedDocumentsFolder>(game.documentsPath()));
    HeldFiles held;
    held.hold("basic.cfg", FileOperation::Read, busyTries);

    const bool forGood = busyTries == HeldFiles::kForGood;
    const std::vector<Message> expected =
        forGood ? std::vector<Message>{test::settingsInUseAtStart()} : std::vector<Message>{};
    EXPECT_EQ(test::startWindow(form, messages, expected), !forGood);
    EXPECT_EQ(QFileInfo::exists(game.path("data/cfg/basic.baa")), !forGood);
  }
}

}  // namespace
}  // namespace brakvell
