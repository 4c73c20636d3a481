// Replaced files keep their owner and group: the editor run as root (with sudo) must not
// make a player's files root's, or the game, run as the player, could no longer save them.
#include "profile/ProfileStore.h"
#include "support/ScratchGame.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Windows files have no owner these replacements could lose.
#ifndef Q_OS_WIN

#include <sys/stat.h>
#include <unistd.h>

namespace brakvell {
namespace {

using test::readBytes;
using test::ScratchGame;
using test::writeBytes;

const QByteArray kBefore = "[S]\r\nk=1\r\n";
// Neither root's nor the unprivileged user's (65534).
constexpr uid_t kPlayer = 12345;
// Differs from the user's number, so an owner and group passed in the wrong order would show.
constexpr gid_t kPlayersGroup = 23456;

// With followLink false the status is that of the link itself, not of its target. A failed call is
// reported without ending the test, since fatal assertions need a function that returns void, and
// the zeroed struct is returned.
struct stat statusOf(const QString& path, bool followLink = true) {
  struct stat info {};
  const QByteArray name = QFile::encodeName(path);
  EXPECT_EQ(followLink ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info), 0)
      << path.toStdString();
  return info;
}

// The mode is set last because chown may clear the set-user-ID and set-group-ID bits. A fatal
// assertion here leaves only this function, not the calling test.
void own(const QString& path, uid_t uid, gid_t gid, mode_t mode) {
  const QByteArray name = QFile::encodeName(path);
  ASSERT_EQ(::chown(name.constData(), uid, gid), 0);
  ASSERT_EQ(::chmod(name.constData(), mode), 0);
}

// One way the store replaces a file; true when it reported success.
struct Operation {
  const char* name;
  // A plain function pointer, so the lambdas capture nothing and a test can tell by comparison
  // which operation it runs.
  bool (*replace)(ProfileStore& store, const QString& file);
  QByteArray after;
};

void PrintTo(const Operation& o, std::ostream* out) { *out << o.name; }

const Operation kOperations[] = {
    {"one_key",
     [](ProfileStore& store, const QString& file) { return store.writeValue("S", "k", "2", file); },
     "[S]\r\nk=2\r\n"},
    {"one_key_in_a_reaction",
     [](ProfileStore& store, const QString& file) {
       // The result of the write inside the reaction is not used: success is judged by
       // endReaction() returning an empty list of failures.
       store.beginReaction();
       store.writeValue("S", "k", "3", file);
       return store.endReaction().empty();
     },
     "[S]\r\nk=3\r\n"},
    {"whole_files",
     [](ProfileStore& store, const QString& file) {
       // The result tests false on success, hence the negation. This is the one operation that
       // replaces other.cfg as well.
       return !store.writeFiles({{file, "[S]\r\nk=4\r\n"}, {"other.cfg", "[T]\r\n"}});
     },
     "[S]\r\nk=4\r\n"},
    {"copy",
     [](ProfileStore& store, const QString& file) {
       // The source is created by the test process, thus by root. Carrying over the source's owner
       // would therefore fail the test: the replaced file's owner has to win.
       writeBytes(QDir::current().filePath("copy.cfg"), "[S]\r\nk=5\r\n");
       return store.copyFile("copy.cfg", file);
     },
     "[S]\r\nk=5\r\n"},
};

class Owner : public ::testing::TestWithParam<Operation> {
 protected:
  void SetUp() override {
    // Skipping in SetUp() also keeps the test body from running.
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    writeBytes(path, kBefore);
    writeBytes(game.path("other.cfg"), "[T]\r\nold=1\r\n");
    own(path, kPlayer, kPlayersGroup, 0640);
    // Owner, group and mode all differ from those of a.cfg, so a mix-up between two files replaced
    // together is caught.
    own(game.path("other.cfg"), kPlayer + 1, kPlayersGroup + 1, 0604);
  }
  ScratchGame game{ScratchGame::Contents::Empty};
  QString path = game.path("a.cfg");
};

TEST_P(Owner, AReplacedFileKeepsItsOwnerGroupAndPermissions) {
  ProfileStore store;
  // Taken before the operation: a different inode afterwards shows that the file was replaced and
  // not rewritten in place, so owner and mode had to be carried over.
  const ino_t before = statusOf(path).st_ino;
  ASSERT_TRUE(GetParam().replace(store, "a.cfg"));
  EXPECT_EQ(readBytes(path), GetParam().after);
  const struct stat after = statusOf(path);
  EXPECT_NE(after.st_ino, before) << "a new file took the old one's place";
  EXPECT_EQ(after.st_uid, kPlayer);
  EXPECT_EQ(after.st_gid, kPlayersGroup);
  // The mask keeps the permission, set-ID and sticky bits and drops the file type, which st_mode
  // holds too.
  EXPECT_EQ(after.st_mode & 07777, mode_t(0640));
  // Index 2 is "whole_files", so the order of kOperations matters here.
  if (GetParam().replace == kOperations[2].replace) {
    const struct stat other = statusOf(game.path("other.cfg"));
    EXPECT_EQ(other.st_uid, kPlayer + 1);
    EXPECT_EQ(other.st_gid, kPlayersGroup + 1);
    EXPECT_EQ(other.st_mode & 07777, mode_t(0604));
  }
}

TEST_P(Owner, ALinkedFileKeepsItsOwnerAndTheLinkStaysALink) {
  ASSERT_TRUE(QDir(game.root()).mkdir("real"));
  const QString target = game.path("real/a.cfg");
  // A rename keeps owner, group and mode, so what SetUp() gave a.cfg now belongs to the link's
  // target.
  ASSERT_TRUE(QFile::rename(path, target));
  // The relative target is resolved from the folder of the link, the game's root.
  ASSERT_TRUE(QFile::link("real/a.cfg", path));
  ProfileStore store;
  ASSERT_TRUE(GetParam().replace(store, "a.cfg"));
  // Asks about the link itself. Following it would describe the target and hide a link replaced by
  // an ordinary file.
  EXPECT_TRUE(S_ISLNK(statusOf(path, false).st_mode));
  EXPECT_EQ(readBytes(target), GetParam().after);
  const struct stat after = statusOf(target);
  EXPECT_EQ(after.st_uid, kPlayer);
  EXPECT_EQ(after.st_gid, kPlayersGroup);
  EXPECT_EQ(after.st_mode & 07777, mode_t(0640));
}

INSTANTIATE_TEST_SUITE_P(Replacements, Owner, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.name); });

// A user who may not give the new file away still saves it: it becomes that user's, with
// the old group where the user belongs to it.
TEST(OwnerUnprivileged, AnOrdinaryUserWhoCannotKeepTheOwnerStillSaves) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  ScratchGame game{ScratchGame::Contents::Empty};
  const QString path = game.path("a.cfg");
  writeBytes(path, kBefore);
  test::shareWithOthers(game.root());
  own(path, kPlayer, 65534, 0666);
  // The result tells the failures apart: 1 when the write was refused, 2 when it succeeded but
  // still left a failure to report, 0 when all went well.
  EXPECT_EQ(test::runUnprivileged([] {
              ProfileStore store;
              if (!store.writeValue("S", "k", "2", "a.cfg")) return 1;
              return store.takeFailures().empty() ? 0 : 2;
            }),
            0);
  EXPECT_EQ(readBytes(path), "[S]\r\nk=2\r\n");
  const struct stat after = statusOf(path);
  // The owner changes from 12345 to the user who saved, while the group, 65534 from the start, and
  // the mode 0666 stay.
  EXPECT_EQ(after.st_uid, uid_t(65534));
  EXPECT_EQ(after.st_gid, gid_t(65534));
  EXPECT_EQ(after.st_mode & 07777, mode_t(0666));
}

}  // namespace
}  // namespace brakvell

#endif
