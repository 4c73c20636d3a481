// The bound of a profile file's size: a file up to it is read, a larger one is a file that
// cannot be read, left as it is, and no write makes a file larger. The large files are
// sparse: they take no disk, and the test reads back only their first bytes.
#include "profile/ProfileFile.h"
#include "profile/ProfileStore.h"
#include "support/ScratchGame.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace brakvell {
namespace {

using test::firstBytes;
using test::growSparse;
using test::ScratchGame;
using test::writeBytes;

const QByteArray kKeys = "[S]\r\nk=1\r\n";

class Bound : public ::testing::Test {
 protected:
  QString file() const { return game.path("a.cfg"); }
  qint64 size() const { return QFileInfo(file()).size(); }
  ScratchGame game{ScratchGame::Contents::Empty};
  ProfileStore store;
};

TEST_F(Bound, AFileOfTheBoundIsRead) {
  writeBytes(file(), kKeys);
  growSparse(file(), kMaxProfileFileSize);
  EXPECT_EQ(store.whyUnreadable("a.cfg"), "");
  EXPECT_EQ(store.readValue("S", "k", "a.cfg"), "1");
}

class BeyondTheBound : public Bound, public ::testing::WithParamInterface<qint64> {};

TEST_P(BeyondTheBound, IsAFileThatCannotBeReadAndStaysAsItIs) {
  writeBytes(file(), kKeys);
  growSparse(file(), GetParam());
  const QString reason =
      QStringLiteral("the file cannot be read: it is larger than 64 MB, which no profile file is");

  EXPECT_EQ(store.whyUnreadable("a.cfg"), reason);
  EXPECT_EQ(store.readValue("S", "k", "a.cfg"), "");
  EXPECT_FALSE(store.holdsValue("S", "k", "a.cfg"));
  EXPECT_FALSE(store.writeValue("S", "k", "2", "a.cfg"));
  std::vector<WriteFailure> failures = store.takeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].file, "a.cfg");
  EXPECT_EQ(failures[0].reason, reason);
  EXPECT_FALSE(failures[0].permissionDenied);
  QString why;
  EXPECT_FALSE(store.copyFile("a.cfg", "b.cfg", &why));
  EXPECT_EQ(why, reason);
  EXPECT_FALSE(QFileInfo::exists(game.path("b.cfg")));

  store.beginReaction();
  EXPECT_FALSE(store.requireReadable("A.CFG"));
  EXPECT_EQ(store.readValue("S", "k", "a.cfg"), "");
  store.writeValue("S", "k", "2", "a.cfg");
  failures = store.endReaction();
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[1].reason, reason);

  EXPECT_EQ(size(), GetParam());
  EXPECT_EQ(firstBytes(file(), kKeys.size() + 1), kKeys + '\0');
}

INSTANTIATE_TEST_SUITE_P(Sparse, BeyondTheBound,
                         ::testing::Values(kMaxProfileFileSize + 1, qint64(100) << 30),
                         [](const auto& info) {
                           return info.param == kMaxProfileFileSize + 1 ? "OneByteMore" : "100GB";
                         });

// "k=1" becomes "k=12" or "k=123": the file grows by one byte or two.
TEST_F(Bound, NoWriteMakesAFileLargerThanTheBound) {
  writeBytes(file(), kKeys);
  growSparse(file(), kMaxProfileFileSize - 1);

  EXPECT_FALSE(store.writeValue("S", "k", "123", "a.cfg"));
  std::vector<WriteFailure> failures = store.takeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].reason, "the file would be larger than 64 MB, which no profile file is");
  EXPECT_EQ(size(), kMaxProfileFileSize - 1);
  EXPECT_EQ(firstBytes(file(), kKeys.size()), kKeys);

  EXPECT_TRUE(store.writeValue("S", "k", "12", "a.cfg"));
  EXPECT_EQ(size(), kMaxProfileFileSize);
  EXPECT_EQ(firstBytes(file(), kKeys.size() + 1), "[S]\r\nk=12\r\n");
}

TEST_F(Bound, NoFileLargerThanTheBoundIsWrittenWhole) {
  QString why;
  EXPECT_FALSE(store.writeFile("b.cfg", QByteArray(kMaxProfileFileSize + 1, ' '), &why));
  EXPECT_EQ(why, "the file would be larger than 64 MB, which no profile file is");
  EXPECT_FALSE(QFileInfo::exists(game.path("b.cfg")));
}

}  // namespace
}  // namespace brakvell
