// What a record of files replaced together can find at the next start, each state set up by
// hand: complete it when every new file is whole, else roll it back; never over another
// program's save, never to a file the record has no business with.
#include "profile/ProfileFile.h"
#include "profile/ProfileStore.h"
#include "profile/ReplacementRecord.h"
#include "support/ScratchGame.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace brakvell {
namespace {

using test::readBytes;
using test::ScratchGame;
using test::writeBytes;

// Old and new differ in one digit and have the same length, so size cannot tell them apart. The
// index is the file's: 0 for a.cfg, 1 for b.cfg.
const QByteArray kOld[] = {"[A]\r\nk=1\r\n", "[B]\r\nk=1\r\n"};
const QByteArray kNew[] = {"[A]\r\nk=2\r\n", "[B]\r\nk=2\r\n"};
// Equal to neither the old nor the new bytes, so its hash matches nothing in the record.
const QByteArray kGame = "[B]\r\nk=game\r\n";

// The state of the new file waiting beside its target. Truncated keeps the first four bytes,
// "[A]\r" or "[B]\r"; Missing means none is written.
enum class Temp { Whole, Truncated, Missing };
enum class Target { Old, New, Game };

// Arrays are indexed by file as kOld and kNew are. temps and targets are set up before the call,
// outcome is what it must return, and after is what each target must hold then.
struct LeftCase {
  const char* name;
  Temp temps[2];
  Target targets[2];
  LeftReplacement outcome;
  Target after[2];
};

void PrintTo(const LeftCase& c, std::ostream* out) { *out << c.name; }

// The hash the record keeps: this version's, or the SHA-1 of a record a crash left under an
// earlier version.
enum class Hash { Xxh3, Sha1 };

void PrintTo(Hash hash, std::ostream* out) { *out << (hash == Hash::Xxh3 ? "XXH3" : "SHA-1"); }

// Both kinds come as hex digits, 32 for XXH3 and 40 for SHA-1.
QByteArray hashOf(Hash kind, const QByteArray& bytes) {
  return kind == Hash::Xxh3 ? recordHash(bytes)
                            : QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

class Left : public ::testing::TestWithParam<std::tuple<LeftCase, Hash>> {
 protected:
  QString file(int i) const { return game.path(i == 0 ? "a.cfg" : "b.cfg"); }
  // The file's own name, then a dot, eight hex digits and ".tmp". The last damaged record below
  // names a temporary file without this form and is rolled back.
  QString temp(int i) const { return file(i) + (i == 0 ? ".0000abcd.tmp" : ".1234ffff.tmp"); }
  // kGame does not depend on the index. Its section is that of b.cfg, the one file a case uses it
  // for.
  QByteArray bytesOf(Target target, int i) const {
    return target == Target::Old ? kOld[i] : target == Target::New ? kNew[i] : kGame;
  }
  // Lists only the root folder itself, not its subfolders, so the record under own/ does not
  // appear and is checked separately.
  QStringList leftBeside() const { return QDir(game.root()).entryList(QDir::Files); }

  ScratchGame game{ScratchGame::Contents::Empty};
  const QString record = game.path("own/replacing.ini");
};

TEST_P(Left, CompletesOnlyWhatIsWholeAndRollsBackTheRest) {
  const auto& [c, hash] = GetParam();
  std::vector<RecordedReplacement> entries;
  for (int i = 0; i < 2; ++i) {
    writeBytes(file(i), bytesOf(c.targets[i], i));
    if (c.temps[i] == Temp::Whole) writeBytes(temp(i), kNew[i]);
    if (c.temps[i] == Temp::Truncated) writeBytes(temp(i), kNew[i].first(4));
    // An entry holds the target, its temporary file, the hash of the new bytes and the hash of the
    // old ones. It keeps no old content, so a rollback has nothing to restore a moved file from.
    entries.push_back({QFileInfo(file(i)).absoluteFilePath(), QFileInfo(temp(i)).absoluteFilePath(),
                       hashOf(hash, kNew[i]), hashOf(hash, kOld[i])});
  }
  writeBytes(record, recordBytes(entries));
  // Makes sure the record is readable with either hash. Otherwise a rollback could come from a
  // rejected record and not from the state under test.
  ASSERT_EQ(parseRecord(readBytes(record)).size(), 2u);

  EXPECT_EQ(ProfileStore().completeLeftReplacement(record, {file(0), file(1)}), c.outcome);

  for (int i = 0; i < 2; ++i) EXPECT_EQ(readBytes(file(i)), bytesOf(c.after[i], i)) << i;
  // Temporary files must be gone after both outcomes, the whole ones of a rollback included.
  EXPECT_EQ(leftBeside(), QStringList({"a.cfg", "b.cfg"}));
  EXPECT_FALSE(QFileInfo::exists(record));
}

// In FirstMovedSecondWhole a.cfg has no temporary file but already holds the new bytes, so it
// counts as moved and only b.cfg is left to do. In SecondMissingUnmoved b.cfg still holds the old
// bytes with nothing to move, so the whole file for a.cfg is dropped too. In TheGameSavedSince
// b.cfg matches neither hash and is left alone, while a.cfg keeps its new bytes: rolling back does
// not undo a finished move.
INSTANTIATE_TEST_SUITE_P(
    States, Left,
    ::testing::Combine(::testing::Values(LeftCase{"BothWholeNoneMoved",
                                                  {Temp::Whole, Temp::Whole},
                                                  {Target::Old, Target::Old},
                                                  LeftReplacement::Completed,
                                                  {Target::New, Target::New}},
                                         LeftCase{"FirstMovedSecondWhole",
                                                  {Temp::Missing, Temp::Whole},
                                                  {Target::New, Target::Old},
                                                  LeftReplacement::Completed,
                                                  {Target::New, Target::New}},
                                         LeftCase{"BothMoved",
                                                  {Temp::Missing, Temp::Missing},
                                                  {Target::New, Target::New},
                                                  LeftReplacement::Completed,
                                                  {Target::New, Target::New}},
                                         LeftCase{"SecondTruncated",
                                                  {Temp::Whole, Temp::Truncated},
                                                  {Target::Old, Target::Old},
                                                  LeftReplacement::RolledBack,
                                                  {Target::Old, Target::Old}},
                                         LeftCase{"SecondMissingUnmoved",
                                                  {Temp::Whole, Temp::Missing},
                                                  {Target::Old, Target::Old},
                                                  LeftReplacement::RolledBack,
                                                  {Target::Old, Target::Old}},
                                         LeftCase{"TheGameSavedSince",
                                                  {Temp::Missing, Temp::Whole},
                                                  {Target::New, Target::Game},
                                                  LeftReplacement::RolledBack,
                                                  {Target::New, Target::Game}}),
                       ::testing::Values(Hash::Xxh3, Hash::Sha1)),
    [](const auto& info) {
      // Each case runs once per hash, and test names within a suite must be unique, so the SHA-1
      // run gets a suffix.
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) == Hash::Xxh3 ? "" : "_Sha1Record");
    });

// The digits a record keeps must not change with the platform, the build or the version: a
// record written by one is completed by another. XXH3's published value for no bytes, and two
// from xxHash's own C code, alike in its scalar and vector paths (the long one takes them).
TEST(RecordHash, IsXxh3Of128BitsInHexOnEveryPlatform) {
  EXPECT_EQ(recordHash(""), "99aa06d3014798d86001c324468d497f");
  EXPECT_EQ(recordHash(kNew[0]), "2a84677da651249195add2d18a4dd30a");
  QByteArray large(300 * 1024, 'x');
  // Puts varying letters among the x's, such as 't' at offset 97 (97 % 26 is 19), so the blocks of
  // the input are not all alike.
  for (qsizetype i = 0; i < large.size(); i += 97) large[i] = char('a' + i % 26);
  EXPECT_EQ(recordHash(large), "9d5f7adc7a81a2068f8e8f81d66662a3");
  // The check takes the digits of either hash and must still refuse other bytes: one byte fewer
  // for XXH3, a different file for SHA-1.
  EXPECT_TRUE(hasRecordHash(large, recordHash(large)));
  EXPECT_FALSE(hasRecordHash(large.chopped(1), recordHash(large)));
  const QByteArray sha1 = QCryptographicHash::hash(large, QCryptographicHash::Sha1).toHex();
  EXPECT_TRUE(hasRecordHash(large, sha1));
  EXPECT_FALSE(hasRecordHash(kNew[0], sha1));
}

TEST(LeftRecord, NoRecordLeavesEverythingAndADamagedOneMovesNothing) {
  ScratchGame game{ScratchGame::Contents::Empty};
  const QString a = game.path("a.cfg"), stray = a + ".00000001.tmp";
  const QString record = game.path("own/replacing.ini");
  writeBytes(a, kOld[0]);
  writeBytes(stray, kNew[0]);

  EXPECT_EQ(ProfileStore().completeLeftReplacement(record, {a}), LeftReplacement::None);
  EXPECT_TRUE(QFileInfo::exists(stray)) << "left to the file's next replacement";

  // The first record promises a file but has no entry, the second is no record at all, and the
  // third is well formed but names a temporary file not derived from a.cfg. Its missing old hash
  // is a legal value of the entry.
  for (const QByteArray& damaged :
       {QByteArray("[REPLACEMENT]\r\nFiles=1\r\n"), QByteArray("garbage"),
        recordBytes({{a, game.path("elsewhere.tmp"), recordHash(kNew[0]), std::nullopt}})}) {
    SCOPED_TRACE(damaged.toStdString());
    // Written again in each round, because the round before removed it.
    writeBytes(stray, kNew[0]);
    writeBytes(record, damaged);
    EXPECT_EQ(ProfileStore().completeLeftReplacement(record, {a}), LeftReplacement::RolledBack);
    EXPECT_EQ(readBytes(a), kOld[0]);
    // None of the records names this file. It goes because a.cfg is in the list passed in and the
    // name has the form of its temporary files.
    EXPECT_FALSE(QFileInfo::exists(stray));
    EXPECT_FALSE(QFileInfo::exists(record));
  }
}

}  // namespace
}  // namespace brakvell
