// One edit per file per reaction: one read, one replacement, shared by every spelling.
#include "profile/ProfileStore.h"
#include "support/ScratchGame.h"

#include <QDir>

#include <gtest/gtest.h>

namespace brakvell {
namespace {

using test::readBytes;
using test::ScratchGame;
using test::writeBytes;

class Reaction : public ::testing::Test {
 protected:
  Reaction() {
    writeBytes(game.settingsPath(), "[S]\r\na=1\r\nb=2\r\n");
    store.setReplaceObserver([this](const QString& path) { replaced << path; });
  }
  ScratchGame game{ScratchGame::Contents::Empty};
  ProfileStore store;
  QStringList replaced;
};

// The replaced path reported with its folders matched in letter case, which the Windows file system
// does itself; windows.WindowsFiles.SpellingsOfOneFileShareOneEditInAReaction is the Windows
// counterpart.
#ifndef Q_OS_WIN
TEST_F(Reaction, WritesOfOneFileLandInOneReplacement) {
  store.beginReaction();
  EXPECT_TRUE(store.writeValue("S", "a", "10", "./data/Cfg/basic.cfg"));
  store.beginReaction();
  EXPECT_TRUE(store.writeValue("S", "b", "20", ".\\data\\cfg\\basic.cfg"));
  EXPECT_TRUE(store.endReaction().empty());
  EXPECT_EQ(store.readValue("S", "a", "./DATA/cfg/BASIC.cfg"), "10");
  EXPECT_TRUE(replaced.isEmpty());
  EXPECT_EQ(readBytes(game.settingsPath()), "[S]\r\na=1\r\nb=2\r\n");
  EXPECT_TRUE(store.endReaction().empty());
  EXPECT_EQ(replaced, QStringList{game.settingsPath()});
  EXPECT_EQ(readBytes(game.settingsPath()), "[S]\r\na=10\r\nb=20\r\n");
}
#endif

TEST_F(Reaction, ReadsTheFileOnceAndAfreshInTheNext) {
  store.beginReaction();
  EXPECT_EQ(store.readValue("S", "a", "./data/Cfg/basic.cfg"), "1");
  writeBytes(game.settingsPath(), "[S]\r\na=7\r\n");
  EXPECT_EQ(store.readValue("S", "a", "./data/cfg/basic.cfg"), "1");
  store.endReaction();
  store.beginReaction();
  EXPECT_EQ(store.readValue("S", "a", "./data/Cfg/basic.cfg"), "7");
  store.endReaction();
}

TEST_F(Reaction, UnchangedValueMakesNoReplacement) {
  store.beginReaction();
  EXPECT_TRUE(store.writeValue("S", "a", "1", "./data/Cfg/basic.cfg"));
  store.endReaction();
  EXPECT_TRUE(store.writeValue("S", "b", "2", "./data/Cfg/basic.cfg"));
  EXPECT_TRUE(replaced.isEmpty());
}

TEST_F(Reaction, EachFileGetsItsOwnReplacement) {
  writeBytes(game.path("data/cfg/other.cfg"), "[S]\r\na=1\r\n");
  store.beginReaction();
  EXPECT_TRUE(store.writeValue("S", "a", "2", "./data/cfg/basic.cfg"));
  EXPECT_TRUE(store.writeValue("S", "a", "3", "./data/cfg/other.cfg"));
  EXPECT_TRUE(store.writeValue("S", "b", "4", "./data/cfg/basic.cfg"));
  store.endReaction();
  replaced.sort();
  EXPECT_EQ(replaced, QStringList({game.settingsPath(), game.path("data/cfg/other.cfg")}));
}

TEST_F(Reaction, CommitWritesEarly) {
  store.beginReaction();
  EXPECT_TRUE(store.writeValue("S", "a", "2", "./data/cfg/basic.cfg"));
  store.commit();
  EXPECT_EQ(readBytes(game.settingsPath()), "[S]\r\na=2\r\nb=2\r\n");
  store.commit();
  EXPECT_EQ(replaced.size(), 1) << "nothing new to commit";
  EXPECT_TRUE(store.writeValue("S", "b", "3", "./data/cfg/basic.cfg"));
  store.endReaction();
  EXPECT_EQ(replaced.size(), 2);
  EXPECT_EQ(readBytes(game.settingsPath()), "[S]\r\na=2\r\nb=3\r\n");
}

TEST_F(Reaction, WritingBackTheOldValueMakesNoReplacement) {
  store.beginReaction();
  EXPECT_TRUE(store.writeValue("S", "a", "9", "./data/cfg/basic.cfg"));
  EXPECT_TRUE(store.writeValue("S", "a", "1", "./data/cfg/basic.cfg"));
  store.endReaction();
  EXPECT_TRUE(replaced.isEmpty());
}

TEST_F(Reaction, FailuresBelongToTheReactionOrToTheCallOutside) {
  store.beginReaction();
  EXPECT_FALSE(store.writeValue("S", "a", "x\ny", "./data/Cfg/basic.cfg"));
  store.beginReaction();
  EXPECT_TRUE(store.endReaction().empty());
  const std::vector<WriteFailure> failures = store.endReaction();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].file, "./data/Cfg/basic.cfg");
  EXPECT_FALSE(failures[0].permissionDenied);
  EXPECT_TRUE(store.takeFailures().empty());

  EXPECT_FALSE(store.writeValue("S", "a", "x", "./missing/basic.cfg"));
  ASSERT_EQ(store.takeFailures().size(), 1u);
  EXPECT_TRUE(store.takeFailures().empty());
}

}  // namespace
}  // namespace brakvell
