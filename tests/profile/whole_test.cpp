// A reaction's writes land whole or not at all, and a full disk never cuts a file short.
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "profile/ProfileStore.h"
#include "support/SafetyWindow.h"
#include "support/ScratchGame.h"

namespace brakvell {
namespace {

using test::readBytes;
using test::writeBytes;

class WholeWrites : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    writeBytes(a, "[A]\r\nk=1\r\n");
    writeBytes(b, "[B]\r\nk=1\r\n");
  }

  QTemporaryDir dir;
  const QString a = dir.filePath("a.cfg"), b = dir.filePath("b.cfg");
  ProfileStore store;
};

TEST_F(WholeWrites, AFileThatCannotBeWrittenStopsTheOtherFilesOfTheReaction) {
  for (const bool blockedFirst : {false, true}) {
    SCOPED_TRACE(blockedFirst ? "the blocked file is written first" : "written last");
    const QString blocked = dir.filePath("blocked.cfg");
    ASSERT_TRUE(QDir().mkpath(blocked));  // a folder where the file should be
    store.beginReaction();
    if (blockedFirst) store.writeValue("C", "k", "2", blocked);
    store.writeValue("A", "k", "2", a);
    store.writeValue("B", "k", "2", b);
    if (!blockedFirst) store.writeValue("C", "k", "2", blocked);
    const auto failures = store.endReaction();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures.front().file, blocked);
    EXPECT_EQ(readBytes(a), "[A]\r\nk=1\r\n");
    EXPECT_EQ(readBytes(b), "[B]\r\nk=1\r\n");
    ASSERT_TRUE(QDir(blocked).removeRecursively());
  }
  // Without the fault the same writes land.
  store.beginReaction();
  store.writeValue("A", "k", "2", a);
  store.writeValue("B", "k", "2", b);
  EXPECT_TRUE(store.endReaction().empty());
  EXPECT_EQ(readBytes(a), "[A]\r\nk=2\r\n");
  EXPECT_EQ(readBytes(b), "[B]\r\nk=2\r\n");
}

// A full disk is made with a file-size limit, which Windows does not have.
#ifndef Q_OS_WIN
TEST_F(WholeWrites, AFullDiskLeavesEveryFileAsItWas) {
  // Small files: QSaveFile buffers them, so the failure shows only when they are flushed.
  for (const bool inReaction : {false, true}) {
    SCOPED_TRACE(inReaction ? "inside a reaction" : "single writes");
    SetUp();
    std::vector<WriteFailure> failures;
    {
      const test::FileSizeLimit full(12);
      if (inReaction) store.beginReaction();
      store.writeValue("A", "longer", "value", a);
      store.writeValue("B", "k", "2", b);
      failures = inReaction ? store.endReaction() : store.takeFailures();
    }
    ASSERT_FALSE(failures.empty());
    EXPECT_EQ(failures.front().file, a);
    EXPECT_EQ(readBytes(a), "[A]\r\nk=1\r\n");
    // Single writes are complete on their own: the one that fits lands.
    EXPECT_EQ(readBytes(b), inReaction ? "[B]\r\nk=1\r\n" : "[B]\r\nk=2\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file left";
  }
}
#endif

}  // namespace
}  // namespace brakvell
