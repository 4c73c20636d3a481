// Refused and failed writes: the file stays byte-identical and the caller learns why.
#include "profile/ProfileStore.h"
#include "support/ScratchGame.h"
#include "support/Unprivileged.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace brakvell {
namespace {

using test::readBytes;
using test::runUnprivileged;
using test::ScratchGame;
using test::writeBytes;

const QByteArray kBefore = "[S]\r\nk=1\r\n;\xD6\xD0\x80\xFF\r\n";
constexpr QFile::Permissions kReadOnly =
    QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kReadOnlyFolder =
    kReadOnly | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
constexpr QFile::Permissions kOpen =
    kReadOnlyFolder | QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;

struct FailureCase {
  const char* name;
  void (*arrange)(const QString& folder);  // after the fixture a.cfg = kBefore is made
  QString file;
  QString section, key, value;
  bool permissionDenied;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

QDateTime makeOld(const QString& path) {
  const QDateTime old = QDateTime::currentDateTime().addDays(-3);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadWrite) &&
              file.setFileTime(old, QFileDevice::FileModificationTime));
  return QFileInfo(path).lastModified();
}

// Results of the unprivileged part, one code per fault.
enum Result { Refused, WriteSucceeded, NoFailure, WrongFile, NoReason, WrongPermission };

int attempt(const FailureCase& c, bool inReaction) {
  ProfileStore store;
  if (inReaction) store.beginReaction();
  const bool written = store.writeValue(c.section, c.key, c.value, c.file);
  const std::vector<WriteFailure> failures =
      inReaction ? store.endReaction() : store.takeFailures();
  if (written && !inReaction) return WriteSucceeded;
  if (failures.size() != 1) return NoFailure;
  if (failures[0].file != c.file) return WrongFile;
  if (failures[0].reason.isEmpty()) return NoReason;
  if (failures[0].permissionDenied != c.permissionDenied) return WrongPermission;
  return Refused;
}

class Failure : public ::testing::TestWithParam<FailureCase> {
 protected:
  ~Failure() override {
    QFile::setPermissions(folder, kOpen);
    QFile::setPermissions(game.path("a.cfg"), kOpen);
  }
  ScratchGame game{ScratchGame::Contents::Empty};
  QString folder = game.root();
};

TEST_P(Failure, LeavesTheFileByteIdentical) {
  const FailureCase& c = GetParam();
  const QString path = game.path("a.cfg");
  writeBytes(path, kBefore);
  test::shareWithOthers(folder);
  c.arrange(folder);
  const QByteArray before = readBytes(path);
  const QDateTime old = QFileInfo(path).isFile() ? makeOld(path) : QDateTime();
  for (bool inReaction : {false, true}) {
    EXPECT_EQ(runUnprivileged([&] { return attempt(c, inReaction); }), Refused)
        << (inReaction ? "in a reaction" : "alone");
    if (QFileInfo(path).isFile()) {
      EXPECT_EQ(readBytes(path), before);
      EXPECT_EQ(QFileInfo(path).lastModified(), old);
    }
  }
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(),
            QFileInfo(path).isFile() ? 1 : 0)
      << "no temporary file is left behind";
}

void nothing(const QString&) {}
void readOnlyFile(const QString& folder) { QFile::setPermissions(folder + "/a.cfg", kReadOnly); }
#ifndef Q_OS_WIN
void unreadableFile(const QString& folder) { QFile::setPermissions(folder + "/a.cfg", {}); }
void readOnlyFolder(const QString& folder) { QFile::setPermissions(folder, kReadOnlyFolder); }
#endif
void folderInTheWay(const QString& folder) {
  QFile::remove(folder + "/a.cfg");
  QDir(folder).mkdir("a.cfg");
}
void utf16File(const QString& folder) {
  writeBytes(folder + "/a.cfg", QByteArrayLiteral("\xFF\xFE[\0S\0]\0"));
}

const FailureCase kFailureCases[] = {
    {"read_only_file", readOnlyFile, "a.cfg", "S", "k", "2", true},
    {"read_only_file_new_key", readOnlyFile, "A.CFG", "S", "new", "2", true},
#ifndef Q_OS_WIN
    // Windows has no unreadable file for its owner and ignores a folder's read-only bit.
    {"unreadable_file", unreadableFile, "a.cfg", "S", "k", "2", true},
    {"read_only_folder", readOnlyFolder, "a.cfg", "S", "k", "2", true},
    {"read_only_folder_new_file", readOnlyFolder, "b.cfg", "S", "k", "2", true},
#endif
    {"missing_folder", nothing, "missing/a.cfg", "S", "k", "2", false},
    {"folder_in_the_way", folderInTheWay, "a.cfg", "S", "k", "2", false},
    {"utf16_file", utf16File, "a.cfg", "S", "k", "2", false},
    {"crlf_in_value", nothing, "a.cfg", "S", "k", "2\r\n[X]", false},
    {"lf_in_value", nothing, "a.cfg", "S", "k", "2\nx=1", false},
    {"cr_in_key", nothing, "a.cfg", "S", "k\r", "2", false},
    {"lf_in_section", nothing, "a.cfg", "S\nT", "k", "2", false},
    {"nul_in_value", nothing, "a.cfg", "S", "k", QString("2") + QChar(0) + "3", false},
    {"emoji_value", nothing, "a.cfg", "S", "k", QString::fromUtf8("\xF0\x9F\x90\x9F"), false},
    {"thai_value", nothing, "a.cfg", "S", "k", QString::fromUtf8("\xE0\xB8\x81"), false},
    {"replacement_character", nothing, "a.cfg", "S", "k", QString(QChar(0xFFFD)), false},
    {"unencodable_key", nothing, "a.cfg", "S", QString::fromUtf8("\xE0\xB8\x81"), "2", false},
    {"empty_key", nothing, "a.cfg", "S", " ", "2", false},
    {"bracket_in_section", nothing, "a.cfg", "S]x", "k", "2", false},
    {"equals_in_key", nothing, "a.cfg", "S", "k=j", "2", false},
    {"comment_key", nothing, "a.cfg", "S", ";k", "2", false},
};

INSTANTIATE_TEST_SUITE_P(Profile, Failure, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An unreadable file needs POSIX permissions.
#ifndef Q_OS_WIN
TEST(FailureRead, UnreadableAndMissingFilesReadAsEmpty) {
  ScratchGame game(ScratchGame::Contents::Empty);
  writeBytes(game.path("a.cfg"), kBefore);
  test::shareWithOthers(game.root());
  QFile::setPermissions(game.path("a.cfg"), {});
  EXPECT_EQ(runUnprivileged([] {
              ProfileStore store;
              return store.readValue("S", "k", "a.cfg").isEmpty() &&
                             store.readValue("S", "k", "missing/a.cfg").isEmpty() &&
                             store.readValue("S", "k", ".").isEmpty()
                         ? 0
                         : 1;
            }),
            0);
}
#endif

TEST(FailureReaction, LaterReadsSeeTheFileAfterAFailedCommit) {
  ScratchGame game(ScratchGame::Contents::Empty);
  writeBytes(game.path("a.cfg"), kBefore);
  test::shareWithOthers(game.root());
  QFile::setPermissions(game.path("a.cfg"), kReadOnly);
  EXPECT_EQ(runUnprivileged([] {
              ProfileStore store;
              store.beginReaction();
              store.writeValue("S", "k", "2", "a.cfg");
              if (store.readValue("S", "k", "a.cfg") != "2") return 1;
              store.commit();
              if (store.readValue("S", "k", "a.cfg") != "1") return 2;
              return store.endReaction().size() == 1 ? 0 : 3;
            }),
            0);
  EXPECT_EQ(readBytes(game.path("a.cfg")), kBefore);
}

// The reaction's first write looks at the file's place; one that a folder takes afterwards is
// still never written over, and the reaction fails whole.
TEST(FailureReaction, AFolderInTheFilesPlaceAfterTheFirstWriteStopsTheReaction) {
  ScratchGame game(ScratchGame::Contents::Empty);
  writeBytes(game.path("a.cfg"), kBefore);
  writeBytes(game.path("b.cfg"), kBefore);
  ProfileStore store;
  store.beginReaction();
  EXPECT_TRUE(store.writeValue("S", "k", "2", "a.cfg"));
  EXPECT_TRUE(store.writeValue("S", "k", "2", "b.cfg"));
  ASSERT_TRUE(QFile::remove(game.path("b.cfg")));
  ASSERT_TRUE(QDir().mkpath(game.path("b.cfg/inside")));
  store.writeValue("S", "k", "3", "b.cfg");
  const std::vector<WriteFailure> failures = store.endReaction();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].file, "b.cfg");
  EXPECT_EQ(readBytes(game.path("a.cfg")), kBefore);
  EXPECT_TRUE(QFileInfo(game.path("b.cfg/inside")).isDir());
}

}  // namespace
}  // namespace brakvell
