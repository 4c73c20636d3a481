// The look before each move, on files of several read chunks: the file is compared with what
// the write read byte for byte, wherever the other program's change lies, and a write whose
// file changed meanwhile puts nothing over it.
#include "profile/BusyRetry.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileStore.h"
#include "support/ScratchGame.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace brakvell {
namespace {

using test::readBytes;
using test::ScratchGame;
using test::writeBytes;

// A settings file of some 200 kB: more than three chunks of the compare's 64 kB.
QByteArray largeSettings() {
  QByteArray out;
  // The size is tested before each section, so the result holds at least 204800 bytes, past three
  // chunks of 65536 (196608). The case that changes offset 131089 needs that length to lie in the
  // third chunk.
  for (int section = 0; out.size() < 200 * 1024; ++section) {
    out += "[SECTION" + QByteArray::number(section) + "] ;\xB5\xDA\r\n";
    for (int key = 0; key < 10; ++key)
      out += "Key" + QByteArray::number(key) + "=" + QByteArray::number(section * key) + "\r\n";
  }
  // The write test takes off the final three bytes, "1\r\n", and expects "7\r\n" in their place,
  // so this section must stay last and end this way.
  return out + "[LAST]\r\nValue=1\r\n";
}

// The file as another program leaves it, from the bytes the write read.
struct Change {
  const char* name;
  QByteArray (*apply)(QByteArray bytes);
  // True when apply() gives back equal bytes: then the compare must report no difference and the
  // write must land.
  bool same;
};

void PrintTo(const Change& c, std::ostream* out) { *out << c.name; }

QByteArray flipped(QByteArray bytes, qsizetype at) {
  // Any byte but '1' becomes '1', and '1' becomes '2', so the byte differs whatever it was and the
  // size stays the same.
  bytes[at] = bytes[at] == '1' ? '2' : '1';
  return bytes;
}

const Change kChanges[] = {
    {"None", [](QByteArray b) { return b; }, true},
    {"FirstByte", [](QByteArray b) { return flipped(b, 0); }, false},
    {"InTheThirdChunk", [](QByteArray b) { return flipped(b, 2 * 64 * 1024 + 17); }, false},
    {"AtTheEndOfAChunk", [](QByteArray b) { return flipped(b, 64 * 1024 - 1); }, false},
    {"LastByte", [](QByteArray b) { return flipped(b, b.size() - 1); }, false},
    {"OneByteLonger", [](QByteArray b) { return b + "\n"; }, false},
    {"OneByteShorter", [](QByteArray b) { return b.chopped(1); }, false},
    {"TwoBytesSwappedKeepingTheSize",
     [](QByteArray b) {
       // Size and sum of the bytes stay as they were, so only a compare of each position notices.
       // The case is void if the two neighbours are equal, which the first test rules out.
       const qsizetype at = b.size() / 2;
       std::swap(b[at], b[at + 1]);
       return b;
     },
     false},
    {"Emptied", [](QByteArray) { return QByteArray(); }, false},
};

class Guard : public ::testing::TestWithParam<Change> {
 protected:
  // The seam's lambda refers to locals of a test, so it must not stay set after the test ends,
  // even when a fatal assertion leaves early.
  ~Guard() override { setBusySeam({}); }
  ScratchGame game{ScratchGame::Contents::Empty};
  // Members are initialised in the order they are declared, so game has to stand above path.
  const QString path = game.path("data/cfg/basic.cfg");
  const QByteArray read = largeSettings();
};

TEST_P(Guard, TheCompareFindsEveryDifferenceOfTheBytes) {
  ASSERT_NE(read.at(read.size() / 2), read.at(read.size() / 2 + 1));
  writeBytes(path, GetParam().apply(read));
  // Starts as the wrong answer, so a compare that never sets it fails in either case.
  bool same = !GetParam().same;
  const FileRead look = compareProfileFile(path, read, &same);
  EXPECT_EQ(look.kind, FileRead::Kind::Read);
  // The compare hands back no content, only the kind, the verdict in same, and the same key a full
  // read gives.
  EXPECT_TRUE(look.bytes.isEmpty());
  EXPECT_EQ(look.key, readProfileFile(path).key);
  EXPECT_EQ(same, GetParam().same);
}

// The other program saves right before the editor's move.
TEST_P(Guard, AWriteLandsOnlyOnTheFileAsItWasRead) {
  writeBytes(path, read);
  const QByteArray theirs = GetParam().apply(read);
  setBusySeam([&](FileOperation operation, const QString&) {
    // The other save happens only while the file still holds the bytes first read. With "None" it
    // writes equal bytes, which must not count as a change.
    if (operation == FileOperation::Replace && readBytes(path) == read) writeBytes(path, theirs);
    return false;
  });
  ProfileStore store;
  const bool written = store.writeValue("LAST", "Value", "7", "./data/cfg/basic.cfg");
  const std::vector<WriteFailure> failures = store.takeFailures();
  setBusySeam({});

  if (GetParam().same) {
    EXPECT_TRUE(written);
    EXPECT_TRUE(failures.empty());
    // Taking three bytes off "Value=1\r\n" leaves "Value=", so the new text ends in "Value=7\r\n"
    // and everything before it is untouched.
    EXPECT_EQ(readBytes(path), read.chopped(3) + "7\r\n");
  } else {
    EXPECT_FALSE(written);
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].changedMeanwhile);
    EXPECT_EQ(readBytes(path), theirs);
  }
  // Landed or refused, the write leaves no temporary file beside the target.
  EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{"basic.cfg"});
}

INSTANTIATE_TEST_SUITE_P(Changes, Guard, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GuardLook, AMissingFileOrAFolderIsNoFileAsRead) {
  ScratchGame game{ScratchGame::Contents::Empty};
  const QString missing = game.path("data/cfg/basic.cfg");
  bool same = true;
  EXPECT_EQ(compareProfileFile(missing, "[S]\r\n", &same).kind, FileRead::Kind::Missing);
  EXPECT_FALSE(same);
  // Makes a folder at the very path where the file would be.
  QDir().mkpath(missing);
  same = true;
  EXPECT_EQ(compareProfileFile(missing, "[S]\r\n", &same).kind, FileRead::Kind::Folder);
  EXPECT_FALSE(same);
}

TEST(GuardLook, AnEmptyFileIsTheEmptyBytes) {
  ScratchGame game{ScratchGame::Contents::Empty};
  const QString path = game.path("data/cfg/basic.cfg");
  writeBytes(path, {});
  bool same = false;
  EXPECT_EQ(compareProfileFile(path, {}, &same).kind, FileRead::Kind::Read);
  EXPECT_TRUE(same);
  // same is still true from the compare before, so this call has to turn it to false itself.
  EXPECT_EQ(compareProfileFile(path, "x", &same).kind, FileRead::Kind::Read);
  EXPECT_FALSE(same);
}

}  // namespace
}  // namespace brakvell
