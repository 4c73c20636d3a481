// Each entry of the class and reserve count lists, chosen as a person chooses it, reads and
// writes the section and the keys it stands for, and no other.
#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "support/LoadoutWindow.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::entries;
using test::KeyWrite;
using test::LoadoutWindow;
using test::storedValue;
using test::writtenOneByOne;

// Combo1 in its order: what it shows, its section and whether its reserve count is fixed.
struct ClassCase {
  const char* shown;
  const char* section;
  bool fixedCount;
};

const ClassCase kClasses[] = {
    {"IIA", "SUBMARINE_AMMO0", false},     {"IID", "SUBMARINE_AMMO1", false},
    {"VIIB", "SUBMARINE_AMMO2", false},    {"VIIC", "SUBMARINE_AMMO3", false},
    {"VIIC/41", "SUBMARINE_AMMO4", false}, {"VIIC/42", "SUBMARINE_AMMO5", false},
    {"IXB", "SUBMARINE_AMMO6", false},     {"IXC", "SUBMARINE_AMMO7", false},
    {"IXC/40", "SUBMARINE_AMMO8", false},  {"IXD2", "SUBMARINE_AMMO9", false},
    {"XXI", "SUBMARINE_AMMO10", true},
};

// Each class's section with a period year and a tube count of its own.
QByteArray classesFile() {
  QByteArray file;
  int tubes = 1;
  for (const ClassCase& c : kClasses) {
    file += QByteArray("[") + c.section + "]\r\nYear0=" + QByteArray::number(1929 + tubes) +
            "\r\nForeTubes=" + QByteArray::number(tubes) + "\r\nForeTube00=0\r\n";
    ++tubes;
  }
  return file;
}

class ClassList : public test::LoadoutTest {};

TEST_F(ClassList, EachEntryReadsAndWritesItsOwnSection) {
  const QByteArray original = classesFile();
  window.game.setSettings(original);
  auto* classes = window.combo("Combo1");
  ASSERT_EQ(classes->count(), std::size(kClasses));
  std::vector<KeyWrite> writes;
  for (int i = 0; i < classes->count(); ++i) {
    const ClassCase& c = kClasses[i];
    SCOPED_TRACE(c.section);
    window.chooseAt("Combo1", i);
    EXPECT_EQ(classes->shownText(), c.shown);
    EXPECT_EQ(entries(window.combo("Combo2")), QStringList{QString::number(1930 + i)});
    window.chooseAt("Combo2", 0);
    EXPECT_EQ(window.combo("Combo3")->count(), i + 1);
    EXPECT_EQ(window.combo("Combo14")->isEnabled(), !c.fixedCount);
    window.chooseAt("Combo3", 0);
    window.chooseAt("Combo4", 2);
    writes.push_back({c.section, "ForeTube00", "2"});
    EXPECT_EQ(window.game.settings(), writtenOneByOne(original, writes));
  }
}

class ReserveCountList : public test::LoadoutTest {};

const QStringList kCounts{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// Every count the list shows is the count a period's choice finds stored and the count its
// choice writes; a count the list does not show leaves it without a selection.
TEST_F(ReserveCountList, EachEntryIsTheCountItReadsAndWrites) {
  auto* counts = window.combo("Combo14");
  ASSERT_EQ(entries(counts), kCounts);
  for (int stored = 0; stored <= 11; ++stored) {
    SCOPED_TRACE(stored);
    window.game.setSettings("[SUBMARINE_AMMO3]\r\nYear0=1939\r\nForeTubes=4\r\nForeResIntern=" +
                            QByteArray::number(stored) + "\r\n");
    window.choosePeriod("VIIC", 0);
    const int position = kCounts.indexOf(QString::number(stored));
    EXPECT_EQ(counts->selectedIndex(), position);
    EXPECT_EQ(counts->shownText(), position < 0 ? QString() : kCounts[position]);
  }
  for (int i = 0; i < counts->count(); ++i) {
    SCOPED_TRACE(kCounts[i].toStdString());
    window.chooseAt("Combo14", i);
    EXPECT_EQ(storedValue("SUBMARINE_AMMO3", "ForeResIntern"), kCounts[i]);
    EXPECT_EQ(window.combo("Combo5")->count(), i + 1);
    EXPECT_EQ(storedValue("SUBMARINE_AMMO3", "ForeResIntern0" + QString::number(i)), "0");
  }
}

}  // namespace
}  // namespace brakvell
