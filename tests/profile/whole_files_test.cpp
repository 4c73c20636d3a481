// Several whole files written together, all of them or none; and what reads as profile text.
#include "profile/ProfileDocument.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileStore.h"
#include "support/ScratchGame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace brakvell {
namespace {

using test::readBytes;
using test::ScratchGame;
using test::writeBytes;

class WholeFiles : public ::testing::Test {
 protected:
  WholeFiles() {
    writeBytes(game.path("a.cfg"), "[A]\r\nk=1\r\n");
    writeBytes(game.path("b.cfg"), "[B]\r\nk=1\r\n");
  }
  ScratchGame game{ScratchGame::Contents::Empty};
  ProfileStore store;
};

TEST_F(WholeFiles, ReplacesEachInOrderAndReadsSeeTheNewBytes) {
  store.beginReaction();
  EXPECT_EQ(store.readValue("A", "k", "a.cfg"), "1");
  QStringList replaced;
  store.setReplaceObserver(
      [&](const QString& path) { replaced.append(QFileInfo(path).fileName()); });
  EXPECT_FALSE(store.writeFiles({{"a.cfg", "[A]\nk=2\n"}, {"b.cfg", "[B]\nk=2\n"}}));
  EXPECT_EQ(replaced, QStringList({"a.cfg", "b.cfg"}));
  EXPECT_EQ(readBytes(game.path("a.cfg")), "[A]\nk=2\n");
  EXPECT_EQ(readBytes(game.path("b.cfg")), "[B]\nk=2\n");
  EXPECT_EQ(store.readValue("A", "k", "a.cfg"), "2") << "the reaction's earlier read is gone";
  EXPECT_TRUE(store.endReaction().empty());
}

TEST_F(WholeFiles, AFolderInTheSecondsPlaceReplacesNeither) {
  ASSERT_TRUE(QFile::remove(game.path("b.cfg")));
  ASSERT_TRUE(QDir().mkpath(game.path("b.cfg")));
  const auto failure = store.writeFiles({{"a.cfg", "[A]\nk=2\n"}, {"b.cfg", "[B]\nk=2\n"}});
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->write.file, "b.cfg");
  EXPECT_TRUE(failure->notPutBack.isEmpty());
  EXPECT_EQ(readBytes(game.path("a.cfg")), "[A]\r\nk=1\r\n");
  EXPECT_TRUE(store.takeFailures().empty()) << "nothing recorded";
  EXPECT_EQ(QDir(game.root()).entryList(QDir::Files), QStringList{"a.cfg"}) << "no temporary file";
}

// A file that was not there before goes again when a later one cannot be put in place.
TEST_F(WholeFiles, ANewFileIsRemovedWhenTheNextFails) {
  store.setReplaceObserver([&](const QString& path) {
    if (QFileInfo(path).fileName() != "new.cfg") return;
    EXPECT_TRUE(QFile::remove(game.path("b.cfg")));
    EXPECT_TRUE(QDir().mkpath(game.path("b.cfg")));
  });
  const auto failure = store.writeFiles({{"new.cfg", "[N]\n"}, {"b.cfg", "[B]\nk=2\n"}});
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->write.file, "b.cfg");
  EXPECT_TRUE(failure->notPutBack.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(game.path("new.cfg")));
}

TEST_F(WholeFiles, AReadTellsAFileFromAFolderAndFromNothing) {
  ASSERT_TRUE(QDir().mkpath(game.path("sub")));
  writeBytes(game.path("sub/c.cfg"), "[C]\n");
  store.beginReaction();
  EXPECT_EQ(store.readFile("a.cfg").bytes, "[A]\r\nk=1\r\n");
  EXPECT_EQ(store.readFile("missing.cfg").kind, FileRead::Kind::Missing);
  EXPECT_EQ(store.readFile("sub").kind, FileRead::Kind::Folder);
  store.endReaction();
}

// Whole files and a reaction's pair share their put-back: earlier bytes put back whose
// folder only could not be synced are back, and the file is not named as torn.
TEST_F(WholeFiles, BytesPutBackWithoutTheirFolderSyncedAreBack) {
  for (const bool wholeFiles : {true, false}) {
    SCOPED_TRACE(wholeFiles ? "whole files" : "a reaction's pair");
    writeBytes(game.path("a.cfg"), "[A]\r\nk=1\r\n");
    QStringList replaced;
    bool syncFails = false;
    store.setFolderSync(
        [&](const QString&) { return syncFails ? QStringLiteral("the disk is gone") : QString(); });
    // The first file is put in place; then the second cannot be, and no folder syncs.
    store.setReplaceObserver([&](const QString& path) {
      replaced.append(QFileInfo(path).fileName());
      if (replaced.size() > 1) return;
      syncFails = true;
      EXPECT_TRUE(QFile::remove(game.path("b.cfg")));
      EXPECT_TRUE(QDir().mkpath(game.path("b.cfg")));
    });

    if (wholeFiles) {
      const auto failure = store.writeFiles({{"a.cfg", "[A]\nk=2\n"}, {"b.cfg", "[B]\nk=2\n"}});
      ASSERT_TRUE(failure);
      EXPECT_EQ(failure->write.file, "b.cfg");
      EXPECT_EQ(failure->notPutBack, QStringList());
    } else {
      store.beginReaction();
      store.writeValue("A", "k", "2", "a.cfg");
      store.writeValue("B", "k", "2", "b.cfg");
      const std::vector<WriteFailure> failures = store.endReaction();
      ASSERT_EQ(failures.size(), 1u);
      EXPECT_EQ(failures[0].file, "b.cfg");
      EXPECT_FALSE(failures[0].notPutBack);
    }
    EXPECT_EQ(readBytes(game.path("a.cfg")), "[A]\r\nk=1\r\n");
    EXPECT_EQ(replaced, QStringList({"a.cfg", "a.cfg"})) << "put in place, and put back";
    EXPECT_EQ(store.readValue("A", "k", "a.cfg"), "1");

    store.setReplaceObserver({});
    store.setFolderSync(syncFolder);
    ASSERT_TRUE(QDir(game.path("b.cfg")).removeRecursively());
    writeBytes(game.path("b.cfg"), "[B]\r\nk=1\r\n");
  }
}

TEST(ProfileText, NeedsASectionAndNoNulOrUtf16) {
  EXPECT_TRUE(isProfileText("[S]\r\nk=1\r\n"));
  EXPECT_TRUE(isProfileText("\xEF\xBB\xBF; note\n  [S]\n"));
  EXPECT_TRUE(isProfileText("\n[INIT]\nCareers=1\n"));
  EXPECT_FALSE(isProfileText(""));
  EXPECT_FALSE(isProfileText("k=1\r\n; [not a header]\r\n"));
  EXPECT_FALSE(isProfileText("[S\r\nk=1\r\n"));
  EXPECT_FALSE(isProfileText(QByteArray("[S]\r\nk=1\r\n\0\0", 12)));
  EXPECT_FALSE(isProfileText(QByteArray("\xFF\xFE[\0S\0]\0", 8)));
}

}  // namespace
}  // namespace brakvell
