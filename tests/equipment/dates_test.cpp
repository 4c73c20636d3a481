// The equipment categories of the submarine page: the name list and the year change.
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "support/EquipmentWindow.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::EquipmentWindow;

QStringList entries(const ChoiceList* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) texts << list->entryText(row);
  return texts;
}

// Names in code page 936: 主动声纳, 声纳, 引擎.
const QByteArray kNamesFile =
    "[EQUIP0]\n"
    "name5=Diesel\n"
    "name0=Schnorchel\n"
    "name50=E-Motor\n"
    "name05=\xD2\xFD\xC7\xE6\n"
    "[EQUIP3]\n"
    "name12=\xD6\xF7\xB6\xAF\xC9\xF9\xC4\xC9\n"
    "name0=S-Gerat\n"
    "Year0=1940\n"
    "name10=\xC9\xF9\xC4\xC9\n"
    "name1=GHG\n"
    "[EQUIP8]\n"
    "name0=not a category\n"
    "[SPECIAL0]\n"
    "name0=Alberich\n"
    "[SPECIAL1]\n"
    "name1=Tarnmatte\n"
    "name10=one digit only\n"
    "name0=Wabe\n"
    "name3=\n";

class EquipmentNames : public test::EquipmentTest {
 protected:
  EquipmentNames() : test::EquipmentTest(kNamesFile) {}
};

TEST_F(EquipmentNames, ListShowsTheChosenCategoryInKeyOrder) {
  auto* categoryList = window.control<ChoiceCombo>("Combo12");
  auto* nameList = window.control<ChoiceList>("List1");
  auto* yearList = window.control<ChoiceCombo>("Combo13");
  EXPECT_FALSE(yearList->isEnabled());

  // In this order: each choice must clear what the one before listed.
  const struct {
    const char* category;
    QStringList names;
  } cases[] = {
      {"声纳", {"S-Gerat", "GHG", "声纳", "主动声纳"}},
      {"引擎升级", {"Schnorchel", "Diesel", "引擎", "E-Motor"}},
      {"反雷达涂层", {"Wabe", "Tarnmatte"}},
      {"雷达预警系统", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    test::chooseText(categoryList, QString::fromUtf8(c.category));
    EXPECT_EQ(entries(nameList), c.names);
    EXPECT_TRUE(yearList->isEnabled());
  }
  EXPECT_EQ(window.settings(), kNamesFile);
  EXPECT_EQ(window.replacements, 0);
}

// Every one of a category's 110 name keys, written last to first in mixed letter case, among
// keys that only look like them: the list holds each name key's first value, in key order.
TEST(EquipmentNameKeys, AllOfThemInKeyOrderTheFirstOfEachNameCounting) {
  QStringList keys;
  for (int i = 0; i <= 9; ++i) keys << QString("name%1").arg(i);
  for (int i = 0; i <= 99; ++i) keys << QString("name%1").arg(i, 2, 10, QChar('0'));
  QByteArray section = "[EQUIP1]\nname4=\nname100=no\nnames1=no\nname 2=no\nname-1=no\n";
  for (qsizetype k = keys.size() - 1; k >= 0; --k) {
    const QByteArray key = (k % 3 ? keys[k] : keys[k].toUpper()).toLatin1();
    section += key + "=" + keys[k].toLatin1() + "\n" + key.toLower() + "=later\n";
  }
  section += "[EQUIP2]\nname0=other\n";
  EquipmentWindow window(section);

  test::chooseText(window.control<ChoiceCombo>("Combo12"), "电池组");

  QStringList expected = keys;
  expected.removeAll("name4");  // empty where it comes first
  EXPECT_EQ(entries(window.control<ChoiceList>("List1")), expected);
  EXPECT_EQ(window.replacements, 0);
}

TEST(EquipmentYears, ChangeWritesTheYearOnlyIntoOneDigitKeysThatHoldOne) {
  const struct {
    const char* category;
    QByteArray before;
    QByteArray after;
  } cases[] = {
      {"听音器",
       "[EQUIP2]\nname0=GHG\nYear0=1940\nYear1=1942\nYear10=1944\nYear3=\n[EQUIP3]\nYear0=1941\n",
       "[EQUIP2]\nname0=GHG\nYear0=1943\nYear1=1943\nYear10=1944\nYear3=\n[EQUIP3]\nYear0=1941\n"},
      {"反声纳涂层",
       "[SPECIAL0]\nyear0=1942\nYear4=1944\nyear2=\nyear10=1939\n[SPECIAL1]\nyear0=1940\n",
       "[SPECIAL0]\nyear0=1943\nYear4=1943\nyear2=\nyear10=1939\n[SPECIAL1]\nyear0=1940\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    EquipmentWindow window(c.before);
    auto* changeButton = window.control<QPushButton>("Command3");
    test::chooseText(window.control<ChoiceCombo>("Combo12"), QString::fromUtf8(c.category));
    EXPECT_FALSE(changeButton->isEnabled());
    test::chooseText(window.control<ChoiceCombo>("Combo13"), "1943");
    EXPECT_EQ(window.settings(), c.before);
    test::click(changeButton);
    EXPECT_EQ(window.settings(), c.after);
    EXPECT_EQ(window.replacements, 1);
  }
}

TEST(EquipmentYears, ChosenYearStaysForTheNextCategory) {
  const QByteArray before =
      "[EQUIP1]\nYear0=1940\n"
      "[SPECIAL1]\nyear1=1941\n";
  EquipmentWindow window(before);
  auto* categoryList = window.control<ChoiceCombo>("Combo12");
  auto* changeButton = window.control<QPushButton>("Command3");
  test::chooseText(categoryList, "电池组");
  test::chooseText(window.control<ChoiceCombo>("Combo13"), "1945");
  test::chooseText(categoryList, "反雷达涂层");
  test::click(changeButton);
  EXPECT_EQ(window.settings(), "[EQUIP1]\nYear0=1940\n[SPECIAL1]\nyear1=1945\n");
  test::chooseText(categoryList, "电池组");
  test::click(changeButton);
  EXPECT_EQ(window.settings(), "[EQUIP1]\nYear0=1945\n[SPECIAL1]\nyear1=1945\n");
}

class EquipmentDemo : public test::EquipmentTest {};

TEST_F(EquipmentDemo, ListsAndChangesTheDemoCategories) {
  const QByteArray before = window.settings();
  auto* categoryList = window.control<ChoiceCombo>("Combo12");
  auto* nameList = window.control<ChoiceList>("List1");
  auto* changeButton = window.control<QPushButton>("Command3");

  const struct {
    const char* category;
    QStringList names;
  } lists[] = {
      {"声纳", {"S-Geraet", "主动声纳", "改进型主动声纳", "SU Apparat"}},
      {"雷达预警系统",
       {"FuMB 1 Metox", "FuMB 9 Wanze", "FuMB 10 Borkum", "FuMB 7 Naxos", "FuMB 26 Tunis"}},
      {"反雷达涂层", {"Tarnmatte 吸波涂层", "Schornsteinfeger"}},
  };
  for (const auto& c : lists) {
    SCOPED_TRACE(c.category);
    test::chooseText(categoryList, QString::fromUtf8(c.category));
    EXPECT_EQ(entries(nameList), c.names);
  }
  EXPECT_EQ(window.settings(), before);

  test::chooseText(categoryList, "听音器");
  test::chooseText(window.control<ChoiceCombo>("Combo13"), "1943");
  test::click(changeButton);
  for (const char* category : {"雷达预警系统", "反声纳涂层"}) {
    test::chooseText(categoryList, QString::fromUtf8(category));
    test::click(changeButton);
  }
  EXPECT_EQ(window.settings(), test::withLines(before, {
                                                           {"EQUIP2", "Year0=1939", "Year0=1943"},
                                                           {"EQUIP2", "Year1=1940", "Year1=1943"},
                                                           {"EQUIP5", "Year0=1942", "Year0=1943"},
                                                           {"EQUIP5", "Year5=1944", "Year5=1943"},
                                                           {"SPECIAL0", "year0=1944", "year0=1943"},
                                                           {"SPECIAL0", "year1=1944", "year1=1943"},
                                                           {"SPECIAL0", "Year4=1945", "Year4=1943"},
                                                       }));
  EXPECT_EQ(window.replacements, 3);
}

}  // namespace
}  // namespace brakvell
