// Reading one key: the profile syntax as the game's files use it.
#include "profile/ProfileStore.h"
#include "support/ScratchGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brakvell {
namespace {

using test::ScratchGame;
using test::writeBytes;

struct ReadCase {
  const char* name;
  QByteArray file;
  QString section;
  QString key;
  QString expected;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class Read : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Read, ReturnsTheValue) {
  const ReadCase& c = GetParam();
  ScratchGame game(ScratchGame::Contents::Empty);
  writeBytes(game.path("a.cfg"), c.file);
  ProfileStore store;
  EXPECT_EQ(store.readValue(c.section, c.key, "a.cfg"), c.expected);
  EXPECT_EQ(store.holdsValue(c.section, c.key, "a.cfg"), !c.expected.isEmpty());
  // Counted among sections before and after it that the file does not hold.
  EXPECT_EQ(store.leadingValues({c.section, "none"}, c.key, "a.cfg"), c.expected.isEmpty() ? 0 : 1);
  EXPECT_EQ(store.leadingValues({"none", c.section}, c.key, "a.cfg"), 0);
  // Among other keys of its section, read at once, also where a reaction keeps the file.
  const QStringList keys = {"no such key", c.key, c.key};
  const QStringList expected = {QString(), c.expected, c.expected};
  EXPECT_EQ(store.readValues(c.section, keys, "a.cfg"), expected);
  store.beginReaction();
  EXPECT_EQ(store.readValues(c.section, keys, "a.cfg"), expected);
  EXPECT_EQ(store.readValue(c.section, c.key, "a.cfg"), c.expected);
  EXPECT_TRUE(store.endReaction().empty());
  // The section's held values: each as readValue reads it, none empty, each name once, and
  // the key among them exactly when it reads as not empty.
  const QList<std::pair<QString, QString>> held = store.heldValues(c.section, "a.cfg");
  QStringList names;
  for (const auto& [name, value] : held) {
    EXPECT_FALSE(value.isEmpty()) << name.toStdString();
    EXPECT_EQ(store.readValue(c.section, name, "a.cfg"), value) << name.toStdString();
    EXPECT_FALSE(names.contains(name, Qt::CaseInsensitive)) << name.toStdString();
    names.append(name);
  }
  const auto key = std::find_if(held.begin(), held.end(), [&](const auto& entry) {
    return entry.first.compare(c.key.trimmed(), Qt::CaseInsensitive) == 0;
  });
  ASSERT_EQ(key != held.end(), !c.expected.isEmpty());
  if (key != held.end()) {
    EXPECT_EQ(key->second, c.expected);
  }
}

const ReadCase kReadCases[] = {
    {"plain", "[S]\r\nk=v\r\n", "S", "k", "v"},
    {"value_trimmed", "[S]\r\nk = \t v w \t\r\n", "S", "k", "v w"},
    {"key_trimmed", "[S]\r\n \tk \t=v\r\n", "S", "k", "v"},
    {"semicolon_kept", "[S]\r\nT=0 ;T1\r\n", "S", "T", "0 ;T1"},
    // Enclosing quotation marks go, as GetPrivateProfileString discards them.
    {"double_quotes_dropped", "[S]\r\nk=\"a b\"\r\n", "S", "k", "a b"},
    {"single_quotes_dropped", "[S]\r\nk = ' a ' \r\n", "S", "k", " a "},
    {"inner_quotes_kept", "[S]\r\nk=\"a\"b\"\r\n", "S", "k", "a\"b"},
    {"unmatched_quotes_kept", "[S]\r\nk=\"a'\r\n", "S", "k", "\"a'"},
    {"quote_at_one_end_kept", "[S]\r\nk=a\"\r\n", "S", "k", "a\""},
    {"lone_quote_kept", "[S]\r\nk=\"\r\n", "S", "k", "\""},
    {"empty_quotes_empty", "[S]\r\nk=\"\"\r\n", "S", "k", ""},
    {"gbk_in_quotes", "[S]\r\nk=\"\xD6\xD0\"\r\n", "S", "k", QString::fromUtf8("中")},
    {"comment_line", "[S]\r\n;k=1\r\n  ;k=2\r\nk=3\r\n", "S", "k", "3"},
    {"header_tail_ignored", "[S] ;SEAMAN\r\nk=v\r\n", "S", "k", "v"},
    {"header_trimmed", "  [ S \t]\r\nk=v\r\n", "S", "k", "v"},
    {"names_trimmed_on_call", "[S]\r\nk=v\r\n", " S\t", "\tk ", "v"},
    {"section_case", "[Submarine_Ammo3]\r\nk=v\r\n", "SUBMARINE_AMMO3", "k", "v"},
    {"key_case", "[S]\r\nForeTube1=4\r\n", "S", "FORETUBE1", "4"},
    {"first_section_wins", "[S]\r\na=1\r\n[S]\r\nk=2\r\n", "S", "k", ""},
    {"first_key_wins", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "1"},
    {"empty_first_key_wins", "[S]\r\nk=\r\nk=2\r\n", "S", "k", ""},
    {"first_key_of_another_case_wins", "[S]\r\nK=1\r\nk=2\r\n", "S", "k", "1"},
    {"key_before_sections", "k=0\r\n[S]\r\nx=1\r\n", "S", "k", ""},
    {"other_section", "[A]\r\nk=1\r\n[S]\r\nk=2\r\n", "A", "k", "1"},
    {"missing_key", "[S]\r\nk=1\r\n", "S", "x", ""},
    {"missing_section", "[S]\r\nk=1\r\n", "T", "k", ""},
    {"empty_value", "[S]\r\nk=\r\n", "S", "k", ""},
    {"value_with_equals", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
    {"line_without_equals", "[S]\r\nnonsense\r\nk=v\r\n", "S", "k", "v"},
    {"lf", "[S]\nk=v\n", "S", "k", "v"},
    {"cr", "[S]\rk=v\r", "S", "k", "v"},
    {"no_final_ending", "[S]\r\nk=v", "S", "k", "v"},
    {"utf8_bom", "\xEF\xBB\xBF[S]\r\nk=v\r\n", "S", "k", "v"},
    {"utf16_bom", QByteArrayLiteral("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0v\0"), "S", "k", ""},
    {"gbk_value", "[S]\r\nk=\xD6\xD0\xCE\xC4\r\n", "S", "k", QString::fromUtf8("中文")},
    {"gbk_section", "[\xD6\xD0]\r\nk=v\r\n", QString::fromUtf8("中"), "k", "v"},
    // 0x5D ']' as a trail byte: the header name runs past it.
    {"trail_bracket", "[\x81\x5D]\r\nk=v\r\n", QString::fromUtf8("乚"), "k", "v"},
    // 0x5B '[' as a trail byte at the start of a key line: no header.
    {"trail_open_bracket_not_header", "[A]\r\n\x81[S]=1\r\n[S]\r\nk=2\r\n", "S", "k", "2"},
    {"trail_open_bracket_value", "[S]\r\n\x81[=1\r\nk=v\r\n", "S", QString::fromUtf8("乕"), "1"},
    {"trail_open_bracket_keeps_section", "[S]\r\n\x81[=1\r\nk=v\r\n", "S", "k", "v"},
    {"unclosed_bracket_is_no_header", "[S]\r\n[junk\r\nk=v\r\n", "S", "k", "v"},
    {"unclosed_bracket_names_nothing", "[S\r\nk=v\r\n", "S", "k", ""},
    {"long_value", "[S]\r\nk=" + QByteArray(12000, 'x') + "\r\n", "S", "k", QString(12000, 'x')},
};

INSTANTIATE_TEST_SUITE_P(Profile, Read, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Records counted in one call: the first section of each name counts, in whatever order the
// file holds them.
struct LeadingCase {
  const char* name;
  QByteArray file;
  QStringList sections;
  qsizetype expected;
};

void PrintTo(const LeadingCase& c, std::ostream* out) { *out << c.name; }

class Leading : public ::testing::TestWithParam<LeadingCase> {};

TEST_P(Leading, CountsAsHoldsValueFindsThem) {
  const LeadingCase& c = GetParam();
  ScratchGame game(ScratchGame::Contents::Empty);
  writeBytes(game.path("a.cfg"), c.file);
  ProfileStore store;
  EXPECT_EQ(store.leadingValues(c.sections, "StartYear", "a.cfg"), c.expected);
  qsizetype oneByOne = 0;
  while (oneByOne < c.sections.size() &&
         store.holdsValue(c.sections[oneByOne], "StartYear", "a.cfg"))
    ++oneByOne;
  EXPECT_EQ(oneByOne, c.expected);
}

const LeadingCase kLeadingCases[] = {
    {"in_order",
     "[INIT]\r\nN=3\r\n[P 0]\r\nStartYear=1939\r\n[P 1]\r\nx=1\r\nstartyear=1940\r\n",
     {"P 0", "P 1", "P 2"},
     2},
    {"empty_value_ends",
     "[P 0]\nStartYear=1\n[P 1]\nStartYear= \"\" \n[P 2]\nStartYear=1\n",
     {"P 0", "P 1", "P 2"},
     1},
    {"key_in_comment_only", "[P 0]\n;StartYear=1\n", {"P 0"}, 0},
    {"later_one_first", "[P 1]\nStartYear=2\n[P 0]\nStartYear=1\n", {"P 0", "P 1"}, 2},
    // The first [P 1] counts, which holds no StartYear; the later one is passed over.
    {"first_of_the_name_counts",
     "[P 1]\nx=1\n[P 0]\nStartYear=1\n[p 1]\nStartYear=2\n",
     {"P 0", "P 1"},
     1},
    {"duplicate_after_it",
     "[P 0]\nStartYear=1\n[P 1]\nStartYear=2\n[P 0]\nx=1\n",
     {"P 0", "P 1"},
     2},
    {"header_with_blanks", "  [ p 0\t] ; note\nStartYear=1\n", {"P 0"}, 1},
    // The key's name compared where a line starts: the whole name up to the '=' counts.
    {"longer_name_before_it", "[P 0]\nStartYears=\nStartYear=1\n", {"P 0"}, 1},
    {"blanks_before_equals", "[P 0]\n  startyear \t= 1\n", {"P 0"}, 1},
    {"name_of_more_words", "[P 0]\nStartYear x=1\n[P 1]\nStartYear=1\n", {"P 0", "P 1"}, 0},
    {"line_without_equals_first", "[P 0]\nStartYear\nStartYear=1\n", {"P 0"}, 1},
    {"next_header_ends_the_section", "[P 0]\nx=1\n[Q]\nStartYear=1\n", {"P 0"}, 0},
    {"nothing_asked", "[P 0]\nStartYear=1\n", {}, 0},
    {"utf16", QByteArrayLiteral("\xFF\xFE[\0P\0 \0000\0]\0"), {"P 0"}, 0},
};

INSTANTIATE_TEST_SUITE_P(Profile, Leading, ::testing::ValuesIn(kLeadingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The held values of the keys whose names start with a prefix, as the category choice reads
// its name keys: the first key of each name counts, also when its value is empty.
struct PrefixCase {
  const char* name;
  QString prefix;
  QList<std::pair<QString, QString>> expected;
};

void PrintTo(const PrefixCase& c, std::ostream* out) { *out << c.name; }

class HeldByPrefix : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(HeldByPrefix, KeepsTheKeysOfThePrefix) {
  const PrefixCase& c = GetParam();
  ScratchGame game(ScratchGame::Contents::Empty);
  writeBytes(game.path("a.cfg"),
             "[S]\r\nname0=a\r\nName12 = b \r\nYear0=1939\r\nnamex=\r\nNAME0=again\r\n"
             "namex=later\r\nna=c\r\n;name5=comment\r\n\xD6\xD0name=\xCE\xC4\r\n"
             "[T]\r\nname1=other\r\n");
  ProfileStore store;
  EXPECT_EQ(store.heldValues("S", "a.cfg", c.prefix), c.expected);
  store.beginReaction();  // after other reads of the section, where its keys are indexed
  EXPECT_EQ(store.readValue("S", "Year0", "a.cfg"), "1939");
  EXPECT_EQ(store.heldValues("S", "a.cfg", c.prefix), c.expected);
  EXPECT_TRUE(store.endReaction().empty());
}

const PrefixCase kPrefixCases[] = {
    {"every_key",
     "",
     {{"name0", "a"},
      {"Name12", "b"},
      {"Year0", "1939"},
      {"na", "c"},
      {QString::fromUtf8("中name"), QString::fromUtf8("文")}}},
    {"name_keys", "name", {{"name0", "a"}, {"Name12", "b"}}},
    {"other_letter_case", "NAME", {{"name0", "a"}, {"Name12", "b"}}},
    {"whole_name", "Name12", {{"Name12", "b"}}},
    {"longer_than_any", "name123", {}},
    {"double_byte",
     QString::fromUtf8("中"),
     {{QString::fromUtf8("中name"), QString::fromUtf8("文")}}},
};

INSTANTIATE_TEST_SUITE_P(Profile, HeldByPrefix, ::testing::ValuesIn(kPrefixCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brakvell
