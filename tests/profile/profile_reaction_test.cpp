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

TEST_F(Reaction, WritesOfOneFileLandInOneReplacement) {
  store.beginReaction();
  EXPECT_TRUE(store.WriteINI("S", "a", "10", "./data/Cfg/basic.cfg"));
  store.beginReaction();
  EXPECT_TRUE(store.WriteINI("S", "b", "20", ".\\data\\cfg\\basic.cfg"));
  EXPECT_TRUE(store.endReaction().empty());
  EXPECT_EQ(store.GetINI("S", "a", "./DATA/cfg/BASIC.cfg"), "10");
  EXPECT_TRUE(replaced.isEmpty());
  EXPECT_EQ(readBytes(game.settingsPath()), "[S]\r\na=1\r\nb=2\r\n");
  EXPECT_TRUE(store.endReaction().empty());
  EXPECT_EQ(replaced, QStringList{game.settingsPath()});
  EXPECT_EQ(readBytes(game.settingsPath()), "[S]\r\na=10\r\nb=20\r\n");
}

TEST_F(Reaction, ReadsTheFileOnceAndAfreshInTheNext) {
  store.beginReaction();
  EXPECT_EQ(store.GetINI("S", "a", "./data/Cfg/basic.cfg"), "1");
  writeBytes(game.settingsPath(), "[S]\r\na=7\r\n");
  EXPECT_EQ(store.GetINI("S", "a", "./data/cfg/basic.cfg"), "1");
  store.endReaction();
  store.beginReaction();
  EXPECT_EQ(store.GetINI("S", "a", "./data/Cfg/basic.cfg"), "7");
  store.endReaction();
}

TEST_F(Reaction, UnchangedValueMakesNoReplacement) {
  store.beginReaction();
  EXPECT_TRUE(store.WriteINI("S", "a", "1", "./data/Cfg/basic.cfg"));
  store.endReaction();
  EXPECT_TRUE(store.WriteINI("S", "b", "2", "./data/Cfg/basic.cfg"));
  EXPECT_TRUE(replaced.isEmpty());
}

}  // namespace
}  // namespace brakvell
