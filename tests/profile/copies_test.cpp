// The working directory's files read and written at their copies in a copies folder, as a
// program that Windows virtualizes finds them: per file, and only for relative paths.
#include "profile/ProfileStore.h"
#include "support/ScratchGame.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brakvell {
namespace {

using test::readBytes;
using test::ScratchGame;
using test::writeBytes;

const QByteArray kReal = "[GAME]\r\nDifficulty=50\r\n";
const QByteArray kCopy = "[GAME]\r\nDifficulty=70\r\n";
const QByteArray kBackupCopy = "[GAME]\r\nDifficulty=90\r\n";

class Copies : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(copiesDir.isValid());
    writeBytes(game.path("data/cfg/basic.cfg"), kReal);
    store.setCopiesFolder(copiesDir.path());
  }
  QString copy(const QString& relative) const { return copiesDir.path() + "/" + relative; }
  QStringList copiedFiles() const {
    return QDir(copy("data/cfg")).entryList(QDir::Files | QDir::Hidden);
  }
  QStringList realFiles() const {
    return QDir(game.path("data/cfg")).entryList(QDir::Files | QDir::Hidden);
  }

  ScratchGame game{ScratchGame::Contents::Empty};
  QTemporaryDir copiesDir;
  ProfileStore store;
};

TEST_F(Copies, WithoutACopyTheFileItselfIsReadAndWritten) {
  ASSERT_TRUE(QDir().mkpath(copy("data/cfg")));
  EXPECT_FALSE(store.usesCopy("./data/cfg/basic.cfg"));
  EXPECT_EQ(store.readValue("GAME", "Difficulty", "./data/Cfg/basic.cfg"), "50");
  EXPECT_TRUE(store.writeValue("GAME", "Difficulty", "60", "./data/Cfg/basic.cfg"));
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.cfg")), "[GAME]\r\nDifficulty=60\r\n");
  EXPECT_EQ(copiedFiles(), QStringList{});
}

TEST_F(Copies, EverySpellingOfAFileWithACopyReachesTheCopy) {
  writeBytes(copy("data/cfg/basic.cfg"), kCopy);
  int value = 71;
  for (const QString spelled : {"./data/Cfg/basic.cfg", "./data/cfg/basic.cfg",
                                ".\\data\\cfg\\basic.cfg", "data/cfg/basic.cfg"}) {
    SCOPED_TRACE(spelled.toStdString());
    EXPECT_TRUE(store.usesCopy(spelled));
    EXPECT_TRUE(store.isPlainFile(spelled));
    EXPECT_EQ(store.readValue("GAME", "Difficulty", spelled), QString::number(value - 1));
    EXPECT_TRUE(store.writeValue("GAME", "Difficulty", QString::number(value), spelled));
    EXPECT_EQ(readBytes(copy("data/cfg/basic.cfg")),
              "[GAME]\r\nDifficulty=" + QByteArray::number(value) + "\r\n");
    ++value;
  }
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.cfg")), kReal);
  EXPECT_EQ(copiedFiles(), QStringList{"basic.cfg"}) << "no file left behind";
  EXPECT_EQ(realFiles(), QStringList{"basic.cfg"});
}

TEST_F(Copies, AReactionEditsTheCopyOnce) {
  writeBytes(copy("data/cfg/basic.cfg"), kCopy);
  QStringList replaced;
  store.setReplaceObserver([&](const QString& path) { replaced.append(path); });
  store.beginReaction();
  store.writeValue("GAME", "Difficulty", "80", "./data/Cfg/basic.cfg");
  EXPECT_EQ(store.readValue("GAME", "Difficulty", ".\\data\\cfg\\basic.cfg"), "80");
  store.writeValue("GAME", "Version", "2", "./data/cfg/basic.cfg");
  EXPECT_TRUE(store.endReaction().empty());
  EXPECT_EQ(readBytes(copy("data/cfg/basic.cfg")), "[GAME]\r\nDifficulty=80\r\nVersion=2\r\n");
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.cfg")), kReal);
  ASSERT_EQ(replaced.size(), 1);
  EXPECT_EQ(QFileInfo(replaced.front()), QFileInfo(copy("data/cfg/basic.cfg")));
}

// The copy made from a file read at its copy goes beside it; the game finds it there.
TEST_F(Copies, ANewFileMadeAsACopyGoesBesideItsSource) {
  writeBytes(copy("data/cfg/basic.cfg"), kCopy);
  EXPECT_FALSE(store.fileExists(".\\data\\cfg\\basic.baa"));
  EXPECT_TRUE(store.copyFile("./data/cfg/basic.cfg", "./data/cfg/basic.baa"));
  EXPECT_EQ(readBytes(copy("data/cfg/basic.baa")), kCopy);
  EXPECT_EQ(realFiles(), QStringList{"basic.cfg"});
  EXPECT_TRUE(store.usesCopy(".\\data\\cfg\\basic.baa"));
  EXPECT_TRUE(store.fileExists(".\\data\\cfg\\basic.baa"));
}

TEST_F(Copies, ANewFileMadeAsACopyOfTheFileItselfGoesBesideIt) {
  ASSERT_TRUE(QDir().mkpath(copy("data/cfg")));
  EXPECT_TRUE(store.copyFile("./data/cfg/basic.cfg", "./data/cfg/basic.baa"));
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.baa")), kReal);
  EXPECT_EQ(copiedFiles(), QStringList{});
}

// Copies are looked up per file: a file without one is read in the working directory, also
// when another file of its folder has one.
TEST_F(Copies, EachFileHasItsCopyOrNone) {
  writeBytes(copy("data/cfg/basic.cfg"), kCopy);
  writeBytes(game.path("data/cfg/basic.baa"), kReal);
  EXPECT_FALSE(store.usesCopy("./data/cfg/basic.baa"));
  EXPECT_TRUE(store.copyFile("./data/cfg/basic.baa", "./data/cfg/basic.cfg"));
  EXPECT_EQ(readBytes(copy("data/cfg/basic.cfg")), kReal);
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.baa")), kReal);
  EXPECT_EQ(copiedFiles(), QStringList{"basic.cfg"});

  writeBytes(copy("data/cfg/basic.baa"), kBackupCopy);
  EXPECT_TRUE(store.copyFile("./data/cfg/basic.baa", "./data/cfg/basic.cfg"));
  EXPECT_EQ(readBytes(copy("data/cfg/basic.cfg")), kBackupCopy);
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.cfg")), kReal);
}

TEST_F(Copies, AnAbsolutePathIsNeverACopy) {
  writeBytes(copy("data/cfg/basic.cfg"), kCopy);
  const QString absolute = game.path("data/cfg/basic.cfg");
  EXPECT_FALSE(store.usesCopy(absolute));
  EXPECT_EQ(store.readValue("GAME", "Difficulty", absolute), "50");
  EXPECT_TRUE(store.writeValue("GAME", "Difficulty", "60", absolute));
  EXPECT_EQ(readBytes(absolute), "[GAME]\r\nDifficulty=60\r\n");
  EXPECT_EQ(readBytes(copy("data/cfg/basic.cfg")), kCopy);
}

TEST_F(Copies, AFolderWhereTheCopyWouldBeIsNoCopy) {
  ASSERT_TRUE(QDir().mkpath(copy("data/cfg/basic.cfg")));
  EXPECT_FALSE(store.usesCopy("./data/cfg/basic.cfg"));
  EXPECT_EQ(store.readValue("GAME", "Difficulty", "./data/cfg/basic.cfg"), "50");
}

TEST(NoCopies, NoFileHasACopy) {
  ScratchGame game(ScratchGame::Contents::Empty);
  writeBytes(game.path("data/cfg/basic.cfg"), kReal);
  ProfileStore store;
  EXPECT_FALSE(store.usesCopy("./data/cfg/basic.cfg"));
  EXPECT_TRUE(store.copyFile("./data/cfg/basic.cfg", "./data/cfg/basic.baa"));
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.baa")), kReal);
}

}  // namespace
}  // namespace brakvell
