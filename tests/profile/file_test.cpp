// The files behind the keys: path spellings, links, permissions, plain-file test and copy.
#include "profile/ProfileStore.h"
#include "support/ScratchGame.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace brakvell {
namespace {

using test::readBytes;
using test::ScratchGame;
using test::writeBytes;

class Files : public ::testing::Test {
 protected:
  Files() {
    writeBytes(game.path("data/cfg/basic.cfg"), "[S]\r\nk=1\r\n");
    writeBytes(game.path("Dup/A.cfg"), "[S]\r\nk=upper\r\n");
    writeBytes(game.path("Dup/a.cfg"), "[S]\r\nk=lower\r\n");
    store.setReplaceObserver([this](const QString& path) { replaced << path; });
  }
  ScratchGame game{ScratchGame::Contents::Empty};
  ProfileStore store;
  QStringList replaced;
};

// Names that differ only in case are one file on Windows: no such pair there.
#ifndef Q_OS_WIN
TEST_F(Files, SpellingsOfOnePath) {
  const struct {
    QString path;
    QString value;
  } cases[] = {
      {"./data/Cfg/basic.cfg", "1"},
      {".\\data\\cfg\\BASIC.CFG", "1"},
      {"data\\CFG/basic.cfg", "1"},
      {"data//cfg\\\\basic.cfg", "1"},
      {"./data/cfg/../CFG/./basic.cfg", "1"},
      {game.root() + "\\DATA\\cfg\\Basic.cfg", "1"},
      {"Dup/a.cfg", "lower"},  // the exact spelling wins
      {"Dup/A.cfg", "upper"},
      {"dup/A.CFG", "upper"},  // else the first in byte order: 'A' before 'a'
      {"data/cfg/basic.cfg/x", ""},
      {"nowhere/basic.cfg", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store.readValue("S", "k", c.path), c.value) << c.path.toStdString();
    store.beginReaction();
    EXPECT_EQ(store.readValue("S", "k", c.path), c.value) << c.path.toStdString();
    store.endReaction();
  }
}
#endif

// A spelling found in another letter case is found there again without matching its parts
// anew, for as long as that file is there; then the parts are matched again.
#ifndef Q_OS_WIN
TEST_F(Files, AFileFoundInAnotherCaseStaysFoundUntilItGoes) {
  writeBytes(game.path("Var/b.cfg"), "[S]\r\nk=first\r\n");
  ASSERT_EQ(store.readValue("S", "k", "var/B.cfg"), "first");

  // A closer spelling beside it does not take its place while it is there.
  writeBytes(game.path("Var/B.cfg"), "[S]\r\nk=closer\r\n");
  EXPECT_EQ(store.readValue("S", "k", "var/B.cfg"), "first");
  EXPECT_TRUE(store.writeValue("S", "k", "again", "var/B.cfg"));
  EXPECT_EQ(readBytes(game.path("Var/b.cfg")), "[S]\r\nk=again\r\n");

  // Nor does one spelled exactly as asked.
  writeBytes(game.path("var/B.cfg"), "[S]\r\nk=exact\r\n");
  EXPECT_EQ(store.readValue("S", "k", "var/B.cfg"), "again");

  ASSERT_TRUE(QFile::remove(game.path("Var/b.cfg")));
  EXPECT_EQ(store.readValue("S", "k", "var/B.cfg"), "exact");
  ASSERT_TRUE(QDir(game.path("var")).removeRecursively());
  EXPECT_EQ(store.readValue("S", "k", "var/B.cfg"), "closer");
  // A folder renamed to another case is matched again.
  ASSERT_TRUE(QDir(game.root()).rename("Var", "VAR"));
  store.beginReaction();
  EXPECT_EQ(store.readValue("S", "k", "var/B.cfg"), "closer");
  EXPECT_TRUE(store.endReaction().empty());
  ASSERT_TRUE(QDir(game.path("VAR")).removeRecursively());
  EXPECT_EQ(store.readValue("S", "k", "var/B.cfg"), "");
}
#endif

// The folders' letter case is matched by the program only where the file system does not
// (windows.WindowsFiles covers Windows).
#ifndef Q_OS_WIN
TEST_F(Files, NewFileGoesIntoTheMatchedFolderAsSpelled) {
  EXPECT_TRUE(store.writeValue("S", "k", "2", "DATA\\CFG/New.cfg"));
  QStringList files = QDir(game.path("data/cfg")).entryList(QDir::Files);
  files.sort();
  EXPECT_EQ(files, QStringList({"New.cfg", "basic.cfg"}));
  EXPECT_EQ(readBytes(game.path("data/cfg/New.cfg")), "[S]\r\nk=2\r\n");
  EXPECT_EQ(store.readValue("S", "k", "data/cfg/NEW.CFG"), "2");
  EXPECT_EQ(replaced, QStringList{game.path("data/cfg/New.cfg")});
}
#endif

TEST_F(Files, NewFileSpelledTwoWaysInOneReactionIsOneFile) {
  store.beginReaction();
  EXPECT_TRUE(store.writeValue("S", "a", "1", "data/cfg/New.cfg"));
  EXPECT_TRUE(store.writeValue("S", "b", "2", "./Data/cfg/NEW.cfg"));
  EXPECT_EQ(store.readValue("S", "a", "data/cfg/new.CFG"), "1");
  EXPECT_TRUE(store.endReaction().empty());
  EXPECT_EQ(replaced.size(), 1);
  EXPECT_EQ(readBytes(game.path("data/cfg/New.cfg")), "[S]\r\na=1\r\nb=2\r\n");
}

TEST_F(Files, RelativePathsFollowTheWorkingDirectory) {
  ScratchGame other(ScratchGame::Contents::Empty);
  writeBytes(other.path("data/cfg/basic.cfg"), "[S]\r\nk=other\r\n");
  EXPECT_EQ(store.readValue("S", "k", "./data/Cfg/basic.cfg"), "other");
  store.beginReaction();
  EXPECT_TRUE(store.writeValue("S", "k", "3", "./data/Cfg/basic.cfg"));
  store.endReaction();
  EXPECT_EQ(readBytes(other.path("data/cfg/basic.cfg")), "[S]\r\nk=3\r\n");
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.cfg")), "[S]\r\nk=1\r\n");
}

// Symbolic links (QFile::link makes a shortcut on Windows).
#ifndef Q_OS_WIN
TEST_F(Files, LinkStaysALinkAndItsTargetIsWritten) {
  const QString link = game.path("data/cfg/link.cfg");
  ASSERT_TRUE(QFile::link("basic.cfg", link));
  store.beginReaction();
  EXPECT_TRUE(store.writeValue("S", "k", "2", "data/cfg/LINK.cfg"));
  EXPECT_TRUE(store.writeValue("S", "j", "3", "data/cfg/basic.cfg"));
  EXPECT_TRUE(store.endReaction().empty());
  EXPECT_EQ(replaced.size(), 1) << "both spellings share one edit";
  EXPECT_EQ(QFileInfo(link).symLinkTarget(), game.path("data/cfg/basic.cfg"));
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.cfg")), "[S]\r\nk=2\r\nj=3\r\n");
}
#endif

// POSIX mode bits; windows.WindowsFiles.AReplacedFileKeepsItsAttributes is the Windows counterpart.
#ifndef Q_OS_WIN
TEST_F(Files, PermissionsAreKept) {
  const QString path = game.path("data/cfg/basic.cfg");
  const auto mode =
      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(path, mode));
  EXPECT_TRUE(store.writeValue("S", "k", "2", path));
  EXPECT_EQ(QFile::permissions(path), mode);
  EXPECT_TRUE(store.copyFile("Dup/a.cfg", path));
  EXPECT_EQ(QFile::permissions(path), mode);
}
#endif

TEST_F(Files, IsPlainFile) {
  ASSERT_TRUE(QFile::link("basic.cfg", game.path("data/cfg/link.cfg")));
  EXPECT_TRUE(store.isPlainFile("./data/cfg/basic.cfg"));
  EXPECT_TRUE(store.isPlainFile(".\\DATA\\Cfg\\basic.CFG"));
  EXPECT_TRUE(store.isPlainFile("data/cfg/link.cfg"));
  EXPECT_FALSE(store.isPlainFile("./data/cfg"));
  EXPECT_FALSE(store.isPlainFile("./data/cfg/basic.baa"));
  EXPECT_FALSE(store.isPlainFile(""));
}

// The replaced path reported with its folders matched in letter case, which the Windows file system
// does itself.
#ifndef Q_OS_WIN
TEST_F(Files, CopyReplacesTheTargetWithTheSourceBytes) {
  writeBytes(game.path("data/cfg/basic.baa"), "old");
  EXPECT_TRUE(store.copyFile(".\\data\\cfg\\BASIC.cfg", "./data/cfg/basic.BAA"));
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.baa")), "[S]\r\nk=1\r\n");
  EXPECT_EQ(replaced, QStringList{game.path("data/cfg/basic.baa")});
  EXPECT_TRUE(store.copyFile("Dup/a.cfg", "data/cfg/new.baa"));
  EXPECT_EQ(readBytes(game.path("data/cfg/new.baa")), "[S]\r\nk=lower\r\n");
}
#endif

// Symbolic links (QFile::link makes a shortcut on Windows).
#ifndef Q_OS_WIN
TEST_F(Files, CopyIntoALinkWritesItsTarget) {
  const QString link = game.path("data/cfg/basic.baa");
  ASSERT_TRUE(QFile::link("../../Dup/a.cfg", link));
  EXPECT_TRUE(store.copyFile("data/cfg/basic.cfg", "data/cfg/basic.baa"));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(readBytes(game.path("Dup/a.cfg")), "[S]\r\nk=1\r\n");
}
#endif

// The replaced path reported with its folders matched in letter case, which the Windows file system
// does itself.
#ifndef Q_OS_WIN
TEST_F(Files, CopyCommitsPendingWritesOfBothFilesFirst) {
  store.beginReaction();
  EXPECT_TRUE(store.writeValue("S", "k", "2", "./data/Cfg/basic.cfg"));
  EXPECT_TRUE(store.writeValue("S", "k", "pending", "./data/cfg/basic.baa"));
  EXPECT_TRUE(store.copyFile("./data/cfg/basic.cfg", "./data/cfg/basic.baa"));
  EXPECT_EQ(store.readValue("S", "k", "./data/cfg/basic.baa"), "2");
  EXPECT_TRUE(store.endReaction().empty());
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.baa")), "[S]\r\nk=2\r\n");
  const QString cfg = game.path("data/cfg/basic.cfg"), baa = game.path("data/cfg/basic.baa");
  EXPECT_EQ(replaced, QStringList({cfg, baa, baa}));  // two commits, then the copy
}
#endif

TEST_F(Files, FailedCopyLeavesTheTargetAndRecordsNothing) {
  writeBytes(game.path("data/cfg/basic.baa"), "old");
  QDir().mkpath(game.path("data/folder"));
  const struct {
    QString from, to;
  } cases[] = {
      {"data/cfg/missing.cfg", "data/cfg/basic.baa"},
      {"data/cfg", "data/cfg/basic.baa"},
      {"data/cfg/basic.cfg", "data/folder"},
      {"data/cfg/basic.cfg", "missing/basic.baa"},
  };
  for (const auto& c : cases) {
    QString reason;
    EXPECT_FALSE(store.copyFile(c.from, c.to, &reason)) << c.to.toStdString();
    EXPECT_FALSE(reason.isEmpty());
  }
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.baa")), "old");
  EXPECT_TRUE(QFileInfo(game.path("data/folder")).isDir());
  EXPECT_FALSE(QFileInfo::exists(game.path("missing")));
  EXPECT_TRUE(store.takeFailures().empty());
  EXPECT_TRUE(replaced.isEmpty());
}

// A read-only folder: Windows ignores the attribute on folders.
#ifndef Q_OS_WIN
TEST_F(Files, CopyIntoAReadOnlyFolderFails) {
  writeBytes(game.path("data/cfg/basic.baa"), "old");
  test::shareWithOthers(game.root());
  const QString folder = game.path("data/cfg");
  QFile::setPermissions(folder,
                        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  EXPECT_EQ(test::runUnprivileged([] {
              ProfileStore store;
              QString reason;
              if (store.copyFile("data/cfg/basic.cfg", "data/cfg/basic.baa", &reason)) return 1;
              return reason.isEmpty() ? 2 : 0;
            }),
            0);
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.baa")), "old");
}
#endif

}  // namespace
}  // namespace brakvell
