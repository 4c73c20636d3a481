// The loadout editor's reactions on small settings files, driven through the window's lists.
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "app/ChoiceWidgets.h"
#include "loadout/LoadoutEditor.h"
#include "loadout/TorpedoTypes.h"
#include "support/ExpectedMessages.h"
#include "support/LoadoutWindow.h"
#include "support/Unprivileged.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::entries;
using test::KeyWrite;
using test::LoadoutWindow;
using test::Message;
using test::storedValue;
using test::writtenOneByOne;

QByteArray cfg(const QByteArray& lf) { return test::toCrlf(lf); }

// "第1" + suffix, "第2" + suffix, ...
QStringList numbered(int count, const QString& suffix) {
  QStringList texts;
  for (int k = 1; k <= count; ++k) texts << "第" + QString::number(k) + suffix;
  return texts;
}

std::string testName(const char* what) {
  std::string name = what;
  for (char& c : name)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// --- Class choice ---------------------------------------------------------------------------

struct PeriodCase {
  const char* what;
  const char* keys;  // of SUBMARINE_AMMO0
  QStringList periods;
};

void PrintTo(const PeriodCase& c, std::ostream* out) { *out << c.what; }

class PeriodList : public test::LoadoutTest, public testing::WithParamInterface<PeriodCase> {};

TEST_P(PeriodList, ListsTheYearsUpToTheFirstGapAndWritesNothing) {
  const QByteArray original = cfg(QByteArray("[SUBMARINE_AMMO0]\n") + GetParam().keys);
  window.game.setSettings(original);
  window.choose("Combo1", "IIA");
  EXPECT_EQ(entries(window.combo("Combo2")), GetParam().periods);
  EXPECT_EQ(window.combo("Combo2")->selectedIndex(), -1);
  EXPECT_EQ(window.game.settings(), original);
  EXPECT_EQ(window.replacements, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Years, PeriodList,
    testing::Values(PeriodCase{"gap",
                               "Year0=1939\nYear1=1940\nYear2=1941\nYear3=1942\nYear5=1944\n",
                               {"1939", "1940", "1941", "1942"}},
                    PeriodCase{
                        "nine years",
                        "Year0=1939\nYear1=1940\nYear2=1941\nYear3=1942\nYear4=1943\nYear5=1944\n"
                        "Year6=1945\nYear7=1946\nYear8=1947\n",
                        {"1939", "1940", "1941", "1942", "1943", "1944", "1945", "1946"}},
                    PeriodCase{"as read", "Year0=  1939 ;early \nYear1=x\n", {"1939 ;early", "x"}},
                    PeriodCase{"empty first year", "Year0=\nYear1=1940\n", {}},
                    PeriodCase{"no years", "ForeTubes=4\n", {}}),
    [](const auto& info) { return testName(info.param.what); });

class ClassChoice : public test::LoadoutTest {};

TEST_F(ClassChoice, ResetsTheListsAndDisablesTheTypeAndCountLists) {
  window.game.setSettings(
      cfg("[SUBMARINE_AMMO0]\nYear0=1939\nYear1=1940\nForeTubes=1\nForeResIntern=2\n"
          "ForeResExtra=1\n[SUBMARINE_AMMO1]\nYear0=1941\n"));
  window.choosePeriod("IIA", 1);
  window.chooseAt("Combo3", 0);
  window.chooseAt("Combo5", 1);
  window.chooseAt("Combo7", 0);
  for (const char* list : {"Combo4", "Combo6", "Combo8", "Combo14"})
    ASSERT_TRUE(window.combo(list)->isEnabled()) << list;
  window.replacements = 0;

  window.choose("Combo1", "IID");

  EXPECT_EQ(window.loadout().classIndex(), 1);
  EXPECT_EQ(window.loadout().periodIndex(), 1);
  EXPECT_EQ(entries(window.combo("Combo2")), QStringList{"1941"});
  for (const char* list : {"Combo3", "Combo5", "Combo7"})
    EXPECT_EQ(window.combo(list)->count(), 0) << list;
  for (const char* list : {"Combo4", "Combo6", "Combo8", "Combo14"})
    EXPECT_FALSE(window.combo(list)->isEnabled()) << list;
  EXPECT_EQ(window.combo("Combo14")->shownText(), "2");
  EXPECT_EQ(window.replacements, 0);
}

// --- Period choice --------------------------------------------------------------------------

struct CountCase {
  const char* foreTubes;
  const char* reserve;
  const char* extra;
  int tubes;
  int reserves;
  int extras;
  const char* shownCount;  // by Combo14 afterwards; "" for no selection
};

void PrintTo(const CountCase& c, std::ostream* out) {
  *out << '"' << c.foreTubes << "\", \"" << c.reserve << "\", \"" << c.extra << '"';
}

class CountKeys : public test::LoadoutTest, public testing::WithParamInterface<CountCase> {};

// IIA, with five reserve torpedoes, is viewed first so that Combo14 shows an entry.
TEST_P(CountKeys, FillTheSlotListsOrLeaveThemEmpty) {
  const CountCase& c = GetParam();
  window.game.setSettings(
      cfg(QByteArray("[SUBMARINE_AMMO0]\nYear0=1939\nForeTubes=4\nForeResIntern=5\n"
                     "ForeResExtra=1\n[SUBMARINE_AMMO1]\nYear0=1939\nForeTubes=") +
          c.foreTubes + "\nForeResIntern=" + c.reserve + "\nForeResExtra=" + c.extra + "\n"));
  window.choosePeriod("IIA", 0);
  ASSERT_EQ(window.combo("Combo14")->shownText(), "5");
  const QByteArray before = window.game.settings();
  window.replacements = 0;

  window.choosePeriod("IID", 0);

  EXPECT_EQ(entries(window.combo("Combo3")), numbered(c.tubes, "鱼雷管"));
  EXPECT_EQ(entries(window.combo("Combo5")), numbered(c.reserves, "备用鱼雷"));
  EXPECT_EQ(entries(window.combo("Combo7")), numbered(c.extras, "额外鱼雷"));
  EXPECT_EQ(window.combo("Combo14")->shownText(), c.shownCount);
  EXPECT_EQ(window.combo("Combo14")->selectedIndex() >= 0, *c.shownCount != 0);
  // Only a count that Combo14 lists is written back, with its empty slots.
  std::vector<KeyWrite> writes;
  if (*c.shownCount) {
    writes.push_back({"SUBMARINE_AMMO1", "ForeResIntern", c.shownCount});
    for (int slot = 0; slot < c.reserves; ++slot)
      writes.push_back({"SUBMARINE_AMMO1", "ForeResIntern0" + QString::number(slot), "0"});
  }
  EXPECT_EQ(window.game.settings(), writtenOneByOne(before, writes));
  EXPECT_EQ(window.replacements, writes.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, CountKeys,
                         testing::Values(CountCase{"0", "2", "0", 0, 2, 0, "2"},
                                         CountCase{"3.0", "3.0", "2", 3, 3, 2, "3"},
                                         CountCase{"2", "10", "1", 2, 10, 1, "10"},
                                         CountCase{"3.5", "3.5", "3.5", 0, 0, 0, ""},
                                         CountCase{"x", "x", "x", 0, 0, 0, ""},
                                         CountCase{"", "", "", 0, 0, 0, ""},
                                         CountCase{"-1", "-1", "-1", 0, 0, 0, ""},
                                         CountCase{"1", "0", "1", 1, 0, 1, ""},
                                         CountCase{"1", "11", "1", 1, 11, 1, ""}),
                         [](const auto& info) {
                           const char* reserve = info.param.reserve;
                           return "reserve_" + testName(*reserve ? reserve : "empty");
                         });

// A damaged file: a count far beyond any class's slots leaves its list empty instead of
// filling it for minutes with all the memory there is. 1000 is the largest count listed.
struct DamagedCount {
  const char* name;
  const char* key;
  const char* text;
  int listed;  // entries of the key's slot list
};

void PrintTo(const DamagedCount& c, std::ostream* out) { *out << c.key << "=" << c.text; }

const DamagedCount kDamagedCounts[] = {
    {"TubesAtTheBound", "ForeTubes", "1000", 1000},
    {"TubesAboveIt", "ForeTubes", "1001", 0},
    {"TubesTwoBillion", "ForeTubes", "2000000000", 0},
    {"TubesInt32Limit", "ForeTubes", "2147483647", 0},
    {"TubesBeyondInt32", "ForeTubes", "2147483648", 0},
    {"TubesExponent", "ForeTubes", "1e9", 0},
    {"ReserveAtTheBound", "ForeResIntern", "1000", 1000},
    {"ReserveAboveIt", "ForeResIntern", "1001", 0},
    {"ReserveTwoBillion", "ForeResIntern", "2000000000", 0},
    {"ReserveInt32Limit", "ForeResIntern", "2147483647", 0},
    {"ReserveExponent", "ForeResIntern", "1e9", 0},
    {"ExtraAtTheBound", "ForeResExtra", "1000", 1000},
    {"ExtraAboveIt", "ForeResExtra", "1001", 0},
    {"ExtraTwoBillion", "ForeResExtra", "2000000000", 0},
    {"ExtraInt32Limit", "ForeResExtra", "2147483647", 0},
    {"ExtraExponent", "ForeResExtra", "1e9", 0},
};

class DamagedCounts : public test::LoadoutTest, public testing::WithParamInterface<DamagedCount> {};

// IIA, with five reserve torpedoes, is viewed first so that Combo14 shows an entry. IID
// holds sound counts (2 of each) but for the damaged key; its reserve slots are all set,
// so that a sound reserve count writes nothing either.
TEST_P(DamagedCounts, LeaveTheirListEmptyWriteNothingAndTheWindowGoesOn) {
  const DamagedCount& c = GetParam();
  QByteArray classes =
      "[SUBMARINE_AMMO0]\nYear0=1939\nForeTubes=4\nForeResIntern=5\n"
      "ForeResIntern00=1\nForeResIntern01=1\nForeResIntern02=1\n"
      "ForeResIntern03=1\nForeResIntern04=1\nForeResExtra=1\n"
      "[SUBMARINE_AMMO1]\nYear0=1940\n";
  for (const char* key : {"ForeTubes", "ForeResIntern", "ForeResExtra"})
    classes += QByteArray(key) + "=" + (key == std::string_view(c.key) ? c.text : "2") + "\n";
  classes += "ForeResIntern00=3\nForeResIntern01=3\n";
  window.game.setSettings(cfg(classes));
  window.choosePeriod("IIA", 0);
  ASSERT_EQ(window.combo("Combo14")->shownText(), "5");
  const QByteArray before = window.game.settings();
  window.replacements = 0;

  window.choosePeriod("IID", 0);

  const bool reserveDamaged = c.key == std::string_view("ForeResIntern");
  const auto listed = [&](const char* key, const QString& suffix) {
    return numbered(key == std::string_view(c.key) ? c.listed : 2, suffix);
  };
  EXPECT_EQ(entries(window.combo("Combo3")), listed("ForeTubes", "鱼雷管"));
  EXPECT_EQ(entries(window.combo("Combo5")), listed("ForeResIntern", "备用鱼雷"));
  EXPECT_EQ(entries(window.combo("Combo7")), listed("ForeResExtra", "额外鱼雷"));
  EXPECT_EQ(window.combo("Combo14")->selectedIndex(), reserveDamaged ? -1 : 1);
  EXPECT_EQ(window.game.settings(), before);
  EXPECT_EQ(window.replacements, 0);

  // The window answers the next choice as ever.
  window.choose("Combo1", "IIA");
  EXPECT_EQ(entries(window.combo("Combo2")), QStringList{"1939"});
  EXPECT_EQ(window.combo("Combo3")->count(), 0);
  EXPECT_EQ(window.game.settings(), before);
}

INSTANTIATE_TEST_SUITE_P(Counts, DamagedCounts, testing::ValuesIn(kDamagedCounts),
                         [](const auto& info) { return std::string(info.param.name); });

class PeriodChoice : public test::LoadoutTest {};

TEST_F(PeriodChoice, ForeTubesZeroLeavesTheTypeListDisabled) {
  window.game.setSettings(
      cfg("[SUBMARINE_AMMO0]\nYear0=1939\nForeTubes=0\nForeResIntern=1\nForeResIntern00=1\n"));
  window.choosePeriod("IIA", 0);
  EXPECT_EQ(window.combo("Combo3")->count(), 0);
  EXPECT_FALSE(window.combo("Combo4")->isEnabled());
}

// The period choice and the count reaction it sets off make one edit of the file, the same
// as their writes made one by one.
TEST_F(PeriodChoice, ReplacesTheFileOnceWithItsCountReaction) {
  const QByteArray original =
      cfg("[SUBMARINE_AMMO3]\nYear0=1939\nForeTubes=4\nForeResIntern=3\nForeResIntern01=7\n"
          "ForeResExtra=0\n[SUBMARINE_AMMO4]\nYear0=1940\n");
  window.game.setSettings(original);
  window.choosePeriod("VIIC", 0);
  EXPECT_EQ(window.replacements, 1);
  EXPECT_EQ(window.game.settings(),
            writtenOneByOne(original, {{"SUBMARINE_AMMO3", "ForeResIntern", "3"},
                                       {"SUBMARINE_AMMO3", "ForeResIntern00", "0"},
                                       {"SUBMARINE_AMMO3", "ForeResIntern02", "0"}}));
  // The count reaction's entries were replaced by the period's.
  EXPECT_EQ(entries(window.combo("Combo5")),
            QStringList({"第1备用鱼雷", "第2备用鱼雷", "第3备用鱼雷"}));
  EXPECT_EQ(window.loadout().reserveCount(), 3);
}

TEST_F(PeriodChoice, ViewingAnotherPeriodWithTheSameCountWritesNothing) {
  window.game.setSettings(
      cfg("[SUBMARINE_AMMO2]\nYear0=1939\nYear1=1941\nForeTubes=1\nForeResIntern=2\n"));
  window.choosePeriod("VIIB", 0);
  ASSERT_EQ(window.combo("Combo14")->shownText(), "2");
  const QByteArray before = window.game.settings();
  window.replacements = 0;

  window.chooseAt("Combo2", 1);

  EXPECT_EQ(window.loadout().periodIndex(), 1);
  EXPECT_EQ(window.game.settings(), before);
  EXPECT_EQ(window.replacements, 0);
  EXPECT_EQ(entries(window.combo("Combo5")), QStringList({"第1备用鱼雷", "第2备用鱼雷"}));
}

TEST_F(PeriodChoice, XXIKeepsItsCountAndNeverWritesIt) {
  window.game.setSettings(
      cfg("[SUBMARINE_AMMO3]\nYear0=1939\nForeTubes=4\nForeResIntern=6\n"
          "[SUBMARINE_AMMO10]\nYear0=1944\nYear1=1945\nForeTubes=6\n"
          "ForeResIntern=17\nForeResExtra=0\n"));
  window.choosePeriod("VIIC", 0);
  ASSERT_EQ(window.combo("Combo14")->shownText(), "6");
  const QByteArray before = window.game.settings();
  window.replacements = 0;

  window.choosePeriod("XXI", 0);
  window.chooseAt("Combo2", 1);

  EXPECT_FALSE(window.combo("Combo14")->isEnabled());
  EXPECT_EQ(window.combo("Combo14")->shownText(), "6");
  EXPECT_EQ(entries(window.combo("Combo5")), numbered(17, "备用鱼雷"));
  EXPECT_EQ(window.game.settings(), before);
  EXPECT_EQ(window.replacements, 0);
}

// --- Fore tubes -----------------------------------------------------------------------------

const QByteArray kTwoPeriods =
    cfg("[SUBMARINE_AMMO0]\nYear0=1939\nYear1=1940\nForeTubes=2\nForeTube00=0 ;T1\n"
        "ForeTube01=3\nForeTube10=1\nForeResIntern=2\nForeResIntern00=1\nForeResIntern01=5\n"
        "ForeResIntern10=1\nForeResIntern11=1\nForeResExtra=2\nForeResExtra00=8\n"
        "ForeResExtra01=3\nForeResExtra10=3\n");

class ForeTubes : public test::LoadoutTest {};

TEST_F(ForeTubes, ChoosingATubeShowsItsTypeAndWritesNothing) {
  window.game.setSettings(kTwoPeriods);
  window.choosePeriod("IIA", 0);
  ASSERT_FALSE(window.combo("Combo4")->isEnabled());
  window.replacements = 0;

  window.choose("Combo3", "第1鱼雷管");
  EXPECT_TRUE(window.combo("Combo4")->isEnabled());
  EXPECT_EQ(window.combo("Combo4")->shownText(), "T I (g7a)");
  window.choose("Combo3", "第2鱼雷管");
  EXPECT_EQ(window.combo("Combo4")->shownText(), "T III (g7e)");
  EXPECT_EQ(window.loadout().tubeIndex(), 1);
  EXPECT_EQ(window.game.settings(), kTwoPeriods);
  EXPECT_EQ(window.replacements, 0);
}

TEST_F(ForeTubes, ATypeWithNoTubeChosenIsRefused) {
  window.game.setSettings(kTwoPeriods);
  window.choosePeriod("IIA", 0);
  window.choose("Combo3", "第2鱼雷管");
  window.chooseAt("Combo2", 1);
  ASSERT_TRUE(window.combo("Combo4")->isEnabled());
  window.replacements = 0;

  window.choose("Combo4", "T V (g7es)");
  EXPECT_EQ(window.messages.take(), std::vector<Message>({{"错误", "请先选择潜艇"}}));
  EXPECT_EQ(window.game.settings(), kTwoPeriods);
  EXPECT_EQ(window.replacements, 0);

  // Once a tube of the new period is chosen, the type goes to it.
  window.choose("Combo3", "第1鱼雷管");
  window.choose("Combo4", "T II (g7e)");
  EXPECT_EQ(window.game.settings(),
            writtenOneByOne(kTwoPeriods, {{"SUBMARINE_AMMO0", "ForeTube10", "2"}}));
}

// --- Reserve and extra torpedoes ------------------------------------------------------------

class ReserveCount : public test::LoadoutTest {};

TEST_F(ReserveCount, FillsOnlyEmptySlotsOfThePeriodAndKeepsSlotsAboveIt) {
  window.game.setSettings(
      cfg("[SUBMARINE_AMMO3]\nYear0=1939\nYear1=1941\nForeTubes=4\n"
          "ForeResIntern=2\nForeResIntern10=2\nForeResIntern11=x\n"
          "ForeResIntern13=4\nForeResExtra=0\n"));
  window.choosePeriod("VIIC", 1);
  struct Step {
    const char* count;
    std::vector<KeyWrite> writes;
  };
  const Step steps[] = {
      {"3",
       {{"SUBMARINE_AMMO3", "ForeResIntern", "3"}, {"SUBMARINE_AMMO3", "ForeResIntern12", "0"}}},
      {"5",
       {{"SUBMARINE_AMMO3", "ForeResIntern", "5"}, {"SUBMARINE_AMMO3", "ForeResIntern14", "0"}}},
      {"1", {{"SUBMARINE_AMMO3", "ForeResIntern", "1"}}},
  };
  for (const Step& step : steps) {
    const QByteArray before = window.game.settings();
    window.replacements = 0;
    window.choose("Combo14", step.count);
    const int count = QString(step.count).toInt();
    EXPECT_EQ(window.game.settings(), writtenOneByOne(before, step.writes)) << step.count;
    EXPECT_EQ(window.replacements, 1);
    EXPECT_EQ(window.loadout().reserveCount(), count);
    EXPECT_EQ(entries(window.combo("Combo5")), numbered(count, "备用鱼雷管"));
    EXPECT_EQ(window.combo("Combo5")->selectedIndex(), -1);
  }
  EXPECT_EQ(storedValue("SUBMARINE_AMMO3", "ForeResIntern11"), "x");
  EXPECT_EQ(storedValue("SUBMARINE_AMMO3", "ForeResIntern13"), "4");
}

// The reserve and the extra torpedoes behave alike, each with its own lists and keys.
struct StoredCase {
  const char* what;
  const char* slotList;
  const char* typeList;
  const char* slotEntry;  // chosen in period 0
  const char* shownType;
  std::function<void(LoadoutWindow&)> refill;
  const char* writtenKey;  // where a type chosen after the refill goes
};

void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.what; }

class StoredTorpedoes : public test::LoadoutTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredTorpedoes, ATypeGoesToTheSlotOfTheLatestSlotChoice) {
  const StoredCase& c = GetParam();
  window.game.setSettings(kTwoPeriods);
  window.choosePeriod("IIA", 0);
  window.choose(c.slotList, c.slotEntry);
  EXPECT_TRUE(window.combo(c.typeList)->isEnabled());
  EXPECT_EQ(window.combo(c.typeList)->shownText(), c.shownType);
  c.refill(window);
  ASSERT_EQ(window.combo(c.slotList)->selectedIndex(), -1);
  const QByteArray before = window.game.settings();
  window.replacements = 0;

  window.choose(c.typeList, "T II (g7e)");

  EXPECT_EQ(window.game.settings(),
            writtenOneByOne(before, {{"SUBMARINE_AMMO0", c.writtenKey, "2"}}));
  EXPECT_EQ(window.replacements, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StoredTorpedoes,
    testing::Values(StoredCase{"reserve after a count choice", "Combo5", "Combo6", "第2备用鱼雷",
                               "T IV (g7es)", [](LoadoutWindow& w) { w.choose("Combo14", "3"); },
                               "ForeResIntern01"},
                    StoredCase{"reserve after a period choice", "Combo5", "Combo6", "第2备用鱼雷",
                               "T IV (g7es)", [](LoadoutWindow& w) { w.chooseAt("Combo2", 1); },
                               "ForeResIntern11"},
                    StoredCase{"extra after a period choice", "Combo7", "Combo8", "第2额外鱼雷",
                               "T III (g7e)", [](LoadoutWindow& w) { w.chooseAt("Combo2", 1); },
                               "ForeResExtra11"}),
    [](const auto& info) { return testName(info.param.what); });

// --- Typing into the type lists -------------------------------------------------------------

struct TypingCase {
  const char* slotList;
  const char* typeList;
};

void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.typeList; }

class TypedNames : public test::LoadoutTest, public testing::WithParamInterface<TypingCase> {};

TEST_P(TypedNames, WriteNothing) {
  window.game.setSettings(kTwoPeriods);
  window.choosePeriod("IIA", 0);
  window.chooseAt(GetParam().slotList, 0);
  ChoiceCombo* types = window.combo(GetParam().typeList);
  window.replacements = 0;

  test::replaceText(types, "T V (g7es)");
  QTest::keyClick(types, Qt::Key_Return);
  test::replaceText(types, "T XI");  // completed to "T XI (g7es)"
  QTest::keyClick(types, Qt::Key_Enter);
  test::replaceText(types, "T III");
  QTest::keyClick(types, Qt::Key_Tab);

  EXPECT_EQ(window.game.settings(), kTwoPeriods);
  EXPECT_EQ(window.replacements, 0);
  EXPECT_EQ(entries(types), torpedoNames());
}

INSTANTIATE_TEST_SUITE_P(Lists, TypedNames,
                         testing::Values(TypingCase{"Combo3", "Combo4"},
                                         TypingCase{"Combo5", "Combo6"},
                                         TypingCase{"Combo7", "Combo8"}),
                         [](const auto& info) { return std::string(info.param.typeList); });

// --- Failed writes --------------------------------------------------------------------------

struct FailureCase {
  const char* what;
  std::function<void(LoadoutWindow&)> breakSettings;
  bool asOrdinaryUser;  // root would write a read-only file
  bool permissionHint;  // the message's last line
  bool stillRead;       // the file can still be read afterwards
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.what; }

// A choice whose writes fail, and what the page shows of the file afterwards while the file
// is still there: the control that was changed shows the stored value again.
struct FailedChoice {
  const char* what;
  const char* list;
  const char* entry;
  std::function<bool(LoadoutWindow&)> showsTheFile;
};

void PrintTo(const FailedChoice& c, std::ostream* out) { *out << c.what; }

class FailedWrite : public test::LoadoutTest,
                    public testing::WithParamInterface<std::tuple<FailureCase, FailedChoice>> {};

// A count choice writes the count and two empty slots, a type choice one slot: each reports
// the failure once, leaves the file as it was and the page showing it. Returns 0, or the
// failed step.
TEST_P(FailedWrite, IsReportedOnceAndThePageShowsTheFileAgain) {
  const auto& [failure, choice] = GetParam();
  window.game.setSettings(
      cfg("[SUBMARINE_AMMO0]\nYear0=1939\nForeTubes=1\nForeResIntern=1\nForeResIntern00=1\n"));
  window.choosePeriod("IIA", 0);
  window.chooseAt("Combo5", 0);
  ASSERT_EQ(window.combo("Combo6")->shownText(), "T I Fat I");
  window.replacements = 0;
  failure.breakSettings(window);
  const QByteArray before = window.game.settings();

  const Message failed = test::writeFailure(test::settingsInMessages(), failure.permissionHint);
  const auto attempt = [&] {
    window.choose(choice.list, choice.entry);
    if (window.messages.take() != std::vector<Message>{failed}) return 1;
    if (window.game.settings() != before || window.replacements != 0) return 2;
    if (failure.stillRead) return choice.showsTheFile(window) ? 0 : 3;
    // Gone with its folder: the class lists no period, and nothing can be chosen below it.
    return window.combo("Combo2")->count() == 0 && window.combo("Combo5")->count() == 0 &&
                   !window.combo("Combo6")->isEnabled() && !window.combo("Combo14")->isEnabled()
               ? 0
               : 4;
  };
  EXPECT_EQ(failure.asOrdinaryUser ? test::runUnprivileged(attempt) : attempt(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, FailedWrite,
    testing::Combine(
        testing::Values(FailureCase{"vanished folder",
                                    [](LoadoutWindow& w) {
                                      ASSERT_TRUE(QDir(w.game.path("data")).removeRecursively());
                                    },
                                    false, false, false},
                        FailureCase{"read-only file",
                                    [](LoadoutWindow& w) {
                                      test::shareWithOthers(w.game.root());
                                      ASSERT_TRUE(QFile::setPermissions(
                                          w.game.settingsPath(),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
                                    },
                                    true, true, true}),
        testing::Values(FailedChoice{"count", "Combo14", "3",
                                     [](LoadoutWindow& w) {
                                       return w.combo("Combo14")->shownText() == "1" &&
                                              entries(w.combo("Combo5")) ==
                                                  QStringList{"第1备用鱼雷"} &&
                                              w.combo("Combo6")->shownText() == "T I Fat I";
                                     }},
                        FailedChoice{"type", "Combo6", "T II (g7e)",
                                     [](LoadoutWindow& w) {
                                       return w.combo("Combo6")->shownText() == "T I Fat I" &&
                                              w.combo("Combo5")->selectedIndex() == 0;
                                     }})),
    [](const auto& info) {
      return testName(std::get<0>(info.param).what) + "_" + std::get<1>(info.param).what;
    });

}  // namespace
}  // namespace brakvell
