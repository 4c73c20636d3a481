// Writing one key: which line changes or is inserted, and that no other byte moves.
#include "ProfileLines.h"
#include "profile/ProfileStore.h"
#include "support/ScratchGame.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace brakvell {
namespace {

using test::readBytes;
using test::ScratchGame;
using test::writeBytes;

struct WriteCase {
  const char* name;
  QByteArray before;
  QString section;
  QString key;
  QString value;
  QByteArray after;
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class Write : public ::testing::TestWithParam<WriteCase> {};

TEST_P(Write, ChangesOneLine) {
  const WriteCase& c = GetParam();
  ScratchGame game(ScratchGame::Contents::Empty);
  writeBytes(game.path("a.cfg"), c.before);
  ProfileStore store;
  EXPECT_TRUE(store.writeValue(c.section, c.key, c.value, "a.cfg"));
  EXPECT_TRUE(store.takeFailures().empty());
  EXPECT_EQ(readBytes(game.path("a.cfg")), c.after);
  EXPECT_EQ(store.readValue(c.section, c.key, "a.cfg"), c.value.trimmed());
}

const WriteCase kWriteCases[] = {
    {"replace", "[S]\r\nk=1\r\nj=2\r\n", "S", "k", "5", "[S]\r\nk=5\r\nj=2\r\n"},
    {"replace_keeps_spelling", "[s]\r\n  ForeTube1 = 1 ;x\r\n", "S", "FORETUBE1", "2",
     "[s]\r\nForeTube1=2\r\n"},
    {"replace_keeps_lf", "[S]\nk=1\nj=2\n", "S", "k", "5", "[S]\nk=5\nj=2\n"},
    {"replace_keeps_cr", "[S]\rk=1\r", "S", "k", "5", "[S]\rk=5\r"},
    {"replace_no_final_ending", "[S]\r\nk=1", "S", "k", "5", "[S]\r\nk=5"},
    {"replace_mixed_endings", "[S]\nk=1\r\nj=2\r", "S", "k", "5", "[S]\nk=5\r\nj=2\r"},
    {"empty_value", "[S]\r\nk=1\r\n", "S", "k", "", "[S]\r\nk=\r\n"},
    {"first_key_only", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "3", "[S]\r\nk=3\r\nk=2\r\n"},
    {"first_section_only", "[S]\r\na=1\r\n[S]\r\nk=2\r\n", "S", "k", "3",
     "[S]\r\na=1\r\nk=3\r\n[S]\r\nk=2\r\n"},
    {"insert_after_last_key", "[S]\r\na=1\r\nb=2\r\n\r\n;note\r\n[T]\r\n", "S", "k", "3",
     "[S]\r\na=1\r\nb=2\r\nk=3\r\n\r\n;note\r\n[T]\r\n"},
    {"insert_into_empty_section", "[S]\r\n\r\n[T]\r\n", "S", "k", "3", "[S]\r\nk=3\r\n\r\n[T]\r\n"},
    {"insert_uses_first_ending", "[S]\na=1\r\n", "S", "k", "3", "[S]\na=1\r\nk=3\n"},
    // A CR-ended line before an empty LF line would swallow it: that line gets CRLF.
    {"insert_cr_before_empty_lf_line", "[S]\ra=1\n\n", "S", "k", "3", "[S]\ra=1\nk=3\r\n\n"},
    {"insert_after_unterminated_line", "[S]\r\na=1", "S", "k", "3", "[S]\r\na=1\r\nk=3\r\n"},
    {"insert_section_at_end", "[S]\r\na=1\r\n", "T", "k", "3", "[S]\r\na=1\r\n[T]\r\nk=3\r\n"},
    {"insert_section_unterminated", "[S]\na=1", "T", "k", "3", "[S]\na=1\n[T]\nk=3\n"},
    {"insert_section_single_line", "a=1", "T", "k", "3", "a=1\r\n[T]\r\nk=3\r\n"},
    {"insert_into_empty_file", "", "T", "k", "3", "[T]\r\nk=3\r\n"},
    {"names_trimmed", "[S]\r\nk=1\r\n", " S ", "\tj", "2", "[S]\r\nk=1\r\nj=2\r\n"},
    {"key_before_sections_untouched", "k=0\r\n[S]\r\n", "S", "k", "1", "k=0\r\n[S]\r\nk=1\r\n"},
    {"utf8_bom_kept", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "2", "\xEF\xBB\xBF[S]\r\nk=2\r\n"},
    {"gbk_value", "[S]\r\nk=1\r\n", "S", "k", QString::fromUtf8("鱼雷"),
     "[S]\r\nk=\xD3\xE3\xC0\xD7\r\n"},
    {"trail_bracket_header", "[\x81\x5D]\r\nk=1\r\n", QString::fromUtf8("乚"), "k", "2",
     "[\x81\x5D]\r\nk=2\r\n"},
    {"value_with_semicolon", "[S]\r\nk=1\r\n", "S", "k", "0 ;T1", "[S]\r\nk=0 ;T1\r\n"},
    // Another value over a quoted one, and a value that only reads the same with its spaces.
    {"over_quoted_value", "[S]\r\nk=\"1\"\r\n", "S", "k", "2", "[S]\r\nk=2\r\n"},
    {"over_quoted_spaces", "[S]\r\nk=\" 1\"\r\n", "S", "k", " 1", "[S]\r\nk= 1\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Profile, Write, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Files of every shape; each write must leave all lines but its own byte-identical.
const std::pair<const char*, QByteArray> kShapes[] = {
    {"lf", "[S]\nk=1\n;\xD6\xD0\n\n[T]\nk=2\n"},
    {"crlf", "[S]\r\nk=1\r\n;\xD6\xD0\r\n\r\n[T]\r\nk=2\r\n"},
    {"mixed", "[S]\r\nk=1\n;\xD6\xD0\r\r\n[T]\nk=2\r"},
    {"gbk", "[\xD6\xD0]\r\n\xC0\xD7=\xD3\xE3\r\n[S]\r\nk=\x81\x5D\r\n\x81\x5C=\x81\x5B\r\n"},
    {"invalid_gbk", "[S]\r\n\x80\xFF junk\r\nk=1\r\n;\x81\r\nx=\xFF\x81\r\n"},
    {"no_final_ending", "[S]\r\nk=1\r\n[T]\r\nk=2"},
    {"comments_after_keys", "[S]\r\nk=1\r\n\r\n; about T\r\n[T]\r\n"},
};

TEST(WriteShapes, UntouchedLinesStayByteIdentical) {
  const struct {
    QString section, key, value;
  } writes[] = {{"S", "k", "5"}, {"s", "NEW", "6"},   {"Added", "k", "7"},
                {"T", "k", ""},  {"S", "k", "0 ;T1"}, {"S", "k2", QString::fromUtf8("鱼雷")}};
  for (const auto& [shape, bytes] : kShapes) {
    for (const auto& write : writes) {
      SCOPED_TRACE(std::string(shape) + " [" + write.section.toStdString() + "] " +
                   write.key.toStdString());
      ScratchGame game(ScratchGame::Contents::Empty);
      writeBytes(game.path("a.cfg"), bytes);
      ProfileStore store;
      ASSERT_TRUE(store.writeValue(write.section, write.key, write.value, "a.cfg"));
      const QByteArray after = readBytes(game.path("a.cfg"));
      QList<QByteArray> touched;
      EXPECT_EQ(test::otherLinesChanged(bytes, after, &touched), "");
      ASSERT_FALSE(touched.isEmpty());
      EXPECT_TRUE(touched.last().toLower().startsWith(write.key.toLower().toLatin1() + "="))
          << touched.last().toStdString();
      EXPECT_EQ(store.readValue(write.section, write.key, "a.cfg"), write.value);
    }
  }
}

TEST(WriteShapes, TheValueAlreadyHeldLeavesTheFileAlone) {
  ScratchGame game(ScratchGame::Contents::Empty);
  const QString path = game.path("a.cfg");
  const QByteArray bytes = "[S]\r\nk = 1 ;x\r\ne=\r\nq=\"a b\"\r\nr = '2' \r\n";
  writeBytes(path, bytes);
  const QDateTime old = QDateTime::currentDateTime().addDays(-2);
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
  }
  const QDateTime stamp = QFileInfo(path).lastModified();
  ProfileStore store;
  int replacements = 0;
  store.setReplaceObserver([&](const QString&) { ++replacements; });
  EXPECT_TRUE(store.writeValue("S", "k", "1 ;x", "a.cfg"));
  EXPECT_TRUE(store.writeValue("s", "E", "", "A.cfg"));
  // A value in quotation marks, as it reads (Windows drops them) or as it is held.
  EXPECT_TRUE(store.writeValue("S", "q", "a b", "a.cfg"));
  EXPECT_TRUE(store.writeValue("S", "q", "\"a b\"", "a.cfg"));
  EXPECT_TRUE(store.writeValue("S", "r", "2", "a.cfg"));
  EXPECT_EQ(readBytes(path), bytes);
  EXPECT_EQ(QFileInfo(path).lastModified(), stamp);
  EXPECT_EQ(replacements, 0);
}

// Every key of career and patrol files in the game's layout, rewritten one by one.
TEST(WriteShapes, GameFilesKeepEveryOtherByte) {
  for (const auto& [name, crlf] : {std::pair{"careers/careers.cfg", false},
                                   {"careers/careers.cfg", true},
                                   {"careers/patrols.cfg", false},
                                   {"careers/patrols.cfg", true}}) {
    SCOPED_TRACE(std::string(name) + (crlf ? " CRLF" : " LF"));
    ScratchGame game(ScratchGame::Contents::Empty);
    const QByteArray lf = readBytes(test::fixturePath(name));
    ASSERT_FALSE(lf.isEmpty());
    writeBytes(game.path("a.cfg"), crlf ? test::toCrlf(lf) : lf);
    ProfileStore store;
    QByteArray section;
    int keys = 0;
    for (const test::FileLine& line : test::splitLines(readBytes(game.path("a.cfg")))) {
      if (line.text.startsWith('[')) section = line.text.mid(1, line.text.indexOf(']') - 1);
      const qsizetype equals = line.text.indexOf('=');
      if (section.isEmpty() || equals < 0) continue;
      const QString key = QString::fromLatin1(line.text.left(equals));
      const QByteArray before = readBytes(game.path("a.cfg"));
      const QString value = store.readValue(section, key, "a.cfg") + "9";
      ASSERT_TRUE(store.writeValue(section, key, value, "A.cfg"));
      EXPECT_EQ(test::otherLinesChanged(before, readBytes(game.path("a.cfg"))), "")
          << key.toStdString();
      EXPECT_EQ(store.readValue(section, key, "a.cfg"), value);
      ++keys;
    }
    EXPECT_GT(keys, 70);
  }
}

TEST(WriteFile, MissingFileIsCreatedInItsFolder) {
  ScratchGame game(ScratchGame::Contents::Empty);
  ProfileStore store;
  EXPECT_TRUE(store.writeValue("S", "k", "v", "new.cfg"));
  EXPECT_EQ(readBytes(game.path("new.cfg")), "[S]\r\nk=v\r\n");
}

}  // namespace
}  // namespace brakvell
