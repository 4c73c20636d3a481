// Each entry of the equipment and gun lists, chosen as a person chooses it, reads and writes
// the section and the keys it stands for, and no other.
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

#include "app/ChoiceWidgets.h"
#include "app/Language.h"
#include "support/EquipmentWindow.h"
#include "support/LanguageScope.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::EquipmentWindow;
using test::LineChange;

// The texts come back in list order, so comparing the result with an expected list checks the
// order and the number of entries as well as the words.
QStringList entries(const ChoiceCombo* combo) {
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  return texts;
}

// The tests index this by list position, so position i must hold the year 1939 + i, in the order
// in which the year lists show them.
const QStringList kYears{"1939", "1940", "1941", "1942", "1943", "1944", "1945"};

// Combo12 in its order: what it shows, the section and its one-digit year keys' prefix.
struct CategoryCase {
  const char* shown;
  const char* section;
  const char* yearPrefix;
};

const CategoryCase kCategories[] = {
    {"引擎升级", "EQUIP0", "Year"},     {"电池组", "EQUIP1", "Year"},
    {"听音器", "EQUIP2", "Year"},       {"声纳", "EQUIP3", "Year"},
    {"雷达", "EQUIP4", "Year"},         {"雷达预警系统", "EQUIP5", "Year"},
    {"声纳探测", "EQUIP6", "Year"},     {"反声纳涂层", "SPECIAL0", "year"},
    {"反雷达涂层", "SPECIAL1", "year"},
};

// Each category's section with one name of its own and a year no list shows.
QByteArray categoriesFile() {
  // The leading comment line belongs to the comparison too, because the tests compare the whole
  // file and not just the changed keys.
  QByteArray file = "; categories\n";
  for (const CategoryCase& c : kCategories)
    file += QByteArray("[") + c.section + "]\nname0=" + c.section + " gear\n" + c.yearPrefix +
            "0=1938\n";
  return file;
}

// Works through the list from top to bottom on one window and one file. Each round checks the name
// shown, then the file after a year is stored, so a choice that reads or writes a neighbouring
// section fails in its own round.
TEST(CategoryList, EachEntryListsAndChangesItsOwnSection) {
  const QByteArray original = categoriesFile();
  EquipmentWindow window(original);
  auto* categories = window.control<ChoiceCombo>("Combo12");
  // Has to stop the test on a mismatch, since the loop uses the list's positions as indexes into
  // kCategories.
  ASSERT_EQ(categories->count(), std::size(kCategories));
  QByteArray expected = original;
  for (int i = 0; i < categories->count(); ++i) {
    const CategoryCase& c = kCategories[i];
    SCOPED_TRACE(c.section);
    window.chooseAt("Combo12", i);
    EXPECT_EQ(categories->shownText(), QString::fromUtf8(c.shown));
    const auto* names = window.control<ChoiceList>("List1");
    ASSERT_EQ(names->count(), 1);
    EXPECT_EQ(names->entryText(0), QString(c.section) + " gear");
    // Nine categories share seven years, so the index wraps: category 7 takes 1939 again and
    // category 8 takes 1940.
    const int year = i % int(kYears.size());
    window.chooseAt("Combo13", year);
    test::click(window.control<QPushButton>("Command3"));
    const QByteArray key = c.yearPrefix + QByteArray("0=");
    // Builds on the previous round's text, so earlier changes must survive later ones. For
    // SPECIAL0 (i = 7) the line year0=1938 becomes year0=1939, with the key in lower case as in
    // that section.
    expected =
        test::withLines(expected, {{c.section, key + "1938", key + kYears[year].toLatin1()}});
    EXPECT_EQ(window.settings(), expected);
  }
}

// Combo9 in its order: what it shows and its section.
struct GunCase {
  const char* shown;
  const char* section;
};

const GunCase kGuns[] = {
    {"10.5cm SK C/32", "AMMO_TYPE0"},
    {"8.8cm SK C/35", "AMMO_TYPE1"},
    {"3.7cm FK M 42 Twin", "AMMO_TYPE2"},
    {"3.7cm FK M 42", "AMMO_TYPE3"},
    {"3.7cm SK C/30", "AMMO_TYPE4"},
    {"2cm FK C/38 Flakvierling", "AMMO_TYPE5"},
    {"2cm FK C/30 Flakzwiling", "AMMO_TYPE6"},
    {"2cm FK C/38", "AMMO_TYPE7"},
    {"2cm FK C/30", "AMMO_TYPE8"},
    {"2cm FK C/38 Flakzwiling XXI", "AMMO_TYPE9"},
    {"2cm FK C/38 Flakzwiling", "AMMO_TYPE10"},
};

// Each gun's section with a date no list shows, which viewing it leaves as it is, and an AP
// count of its own.
QByteArray gunsFile() {
  QByteArray file = "; guns\n";
  // The counts run from 101 for AMMO_TYPE0 to 111 for AMMO_TYPE10, which lets the number shown in
  // Text1 tell which section was read.
  int count = 101;
  for (const GunCase& g : kGuns)
    file += QByteArray("[") + g.section +
            "]\nYear=1938\nMonth=13\nAP=" + QByteArray::number(count++) + "\n";
  return file;
}

TEST(GunList, EachEntryShowsAndDatesItsOwnSection) {
  const QByteArray original = gunsFile();
  EquipmentWindow window(original);
  auto* guns = window.control<ChoiceCombo>("Combo9");
  ASSERT_EQ(guns->count(), std::size(kGuns));
  QByteArray expected = original;
  for (int i = 0; i < guns->count(); ++i) {
    const GunCase& g = kGuns[i];
    SCOPED_TRACE(g.section);
    window.chooseAt("Combo9", i);
    EXPECT_EQ(guns->shownText(), QString::fromUtf8(g.shown));
    EXPECT_EQ(window.control<QLineEdit>("Text1")->text(), QString::number(101 + i));
    // Compared before any date is chosen, so that a write made by merely viewing the gun is not
    // mistaken for one made by the date lists.
    EXPECT_EQ(window.settings(), expected);
    // Year and month wrap separately. Gun 10 gets year index 3, stored as 1942, and month index
    // 10, stored as 11.
    const int year = i % int(kYears.size());
    const int month = i % 12;
    window.chooseAt("Combo10", year);
    window.chooseAt("Combo11", month);
    expected = test::withLines(expected,
                               {{g.section, "Year=1938", "Year=" + kYears[year].toLatin1()},
                                {g.section, "Month=13", "Month=" + QByteArray::number(month + 1)}});
    EXPECT_EQ(window.settings(), expected);
  }
}

// The month list names the months in English, and the file keeps their numbers.
TEST(GunDateLists, EveryYearAndMonthIsStoredAsItsNumberInEitherLanguage) {
  const struct {
    Language language;
    QStringList months;
  } cases[] = {
      {Language::Chinese, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
      {Language::English,
       {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.months.front().toStdString());
    // Declared before the window, so the window is destroyed first at the end of each round and
    // the scope after it.
    const test::LanguageScope scope;
    ASSERT_TRUE(setLanguage(c.language));
    const QByteArray original = "; one gun\n[AMMO_TYPE0]\nYear=1938\nMonth=13\nAP=100\n";
    const auto window = std::make_unique<EquipmentWindow>(original);
    window->chooseAt("Combo9", 0);
    auto* years = window->control<ChoiceCombo>("Combo10");
    EXPECT_EQ(entries(years), kYears);
    // Each year is expected against the original file, because a new choice replaces the last one.
    // The month pair maps Month=13 to itself: choosing a year must not touch the month.
    for (int i = 0; i < years->count(); ++i) {
      window->chooseAt("Combo10", i);
      EXPECT_EQ(
          window->settings(),
          test::withLines(original, {{"AMMO_TYPE0", "Year=1938", "Year=" + kYears[i].toLatin1()},
                                     {"AMMO_TYPE0", "Month=13", "Month=13"}}));
    }
    auto* months = window->control<ChoiceCombo>("Combo11");
    EXPECT_EQ(entries(months), c.months);
    // The year loop ended on 1945, so that year stays in the expected file while the months
    // change. Entry 0 is stored as 1 whether the list shows it as "1" or "Jan".
    for (int i = 0; i < months->count(); ++i) {
      window->chooseAt("Combo11", i);
      EXPECT_EQ(window->settings(),
                test::withLines(
                    original, {{"AMMO_TYPE0", "Year=1938", "Year=1945"},
                               {"AMMO_TYPE0", "Month=13", "Month=" + QByteArray::number(i + 1)}}));
    }
  }
}

}  // namespace
}  // namespace brakvell
