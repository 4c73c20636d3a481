// The guns of the weapons page: availability date and ammunition counts.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <iterator>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "support/EquipmentWindow.h"
#include "support/ExpectedMessages.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::EquipmentWindow;
using test::Message;

using test::kCountRefused;
using test::kNotANumber;

struct Shown {
  int yearIndex;
  QString year;
  QString month;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
  *out << shown.yearIndex << " \"" << shown.year.toStdString() << "\" \""
       << shown.month.toStdString() << "\"";
}

Shown shownDate(const EquipmentWindow& window) {
  const auto* yearList = window.control<ChoiceCombo>("Combo10");
  return {yearList->selectedIndex(), yearList->shownText(),
          window.control<ChoiceCombo>("Combo11")->shownText()};
}

TEST(GunDate, FirstChoiceShowsTheStoredDate) {
  const QByteArray file = "[AMMO_TYPE0]\nYear=1942\nMonth=7\nAP=120\n";
  EquipmentWindow window(file);
  EXPECT_FALSE(window.control<ChoiceCombo>("Combo10")->isEnabled());
  EXPECT_FALSE(window.control<ChoiceCombo>("Combo11")->isEnabled());
  test::chooseText(window.control<ChoiceCombo>("Combo9"), "10.5cm SK C/32");
  EXPECT_EQ(shownDate(window), (Shown{3, "1942", "7"}));
  EXPECT_TRUE(window.control<ChoiceCombo>("Combo10")->isEnabled());
  EXPECT_TRUE(window.control<ChoiceCombo>("Combo11")->isEnabled());
  EXPECT_EQ(window.settings(), file);
}

TEST(GunDate, YearInTheListIsWrittenBackInItsListForm) {
  const QByteArray file =
      "[AMMO_TYPE0]\nYear=1942\nMonth=7\n"
      "[AMMO_TYPE1]\nYear=1942.0\nMonth=7\n";
  const struct {
    const char* why;
    QStringList guns;
    QByteArray after;
  } cases[] = {
      {"first choice",
       {"8.8cm SK C/35"},
       "[AMMO_TYPE0]\nYear=1942\nMonth=7\n[AMMO_TYPE1]\nYear=1942\nMonth=7\n"},
      // The list already shows 1942: selecting it again runs nothing.
      {"after a gun of the same year", {"10.5cm SK C/32", "8.8cm SK C/35"}, file},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EquipmentWindow window(file);
    for (const QString& gun : c.guns) test::chooseText(window.control<ChoiceCombo>("Combo9"), gun);
    EXPECT_EQ(shownDate(window), (Shown{3, "1942", "7"}));
    EXPECT_EQ(window.settings(), c.after);
  }
}

TEST(GunDate, DateTheListsCannotShowIsNotWrittenUntilTheUserChoosesOne) {
  const struct {
    QByteArray before;
    Shown shown;
    QByteArray afterUserChoice;
  } cases[] = {
      {"[AMMO_TYPE2]\nYear=1938\nMonth=7\nAP=50\n",
       {0, "1939", "7"},
       "[AMMO_TYPE2]\nYear=1939\nMonth=7\nAP=50\n"},
      {"[AMMO_TYPE2]\nYear=1946\nAP=50\n",
       {0, "1939", "1"},
       "[AMMO_TYPE2]\nYear=1939\nAP=50\nMonth=1\n"},
      {"[AMMO_TYPE2]\nYear=1941\nMonth=05\nAP=50\n",
       {2, "1941", "1"},
       "[AMMO_TYPE2]\nYear=1941\nMonth=1\nAP=50\n"},
      {"[AMMO_TYPE2]\nYear=1e3\nMonth=13\nAP=50\n",
       {0, "1939", "1"},
       "[AMMO_TYPE2]\nYear=1939\nMonth=1\nAP=50\n"},
      {"[AMMO_TYPE2]\nYear=1941.5\nMonth=4\nAP=50\n",
       {0, "1939", "4"},
       "[AMMO_TYPE2]\nYear=1939\nMonth=4\nAP=50\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before.toStdString());
    EquipmentWindow window(c.before);
    test::chooseText(window.control<ChoiceCombo>("Combo9"), "3.7cm FK M 42 Twin");
    EXPECT_EQ(shownDate(window), c.shown);
    EXPECT_EQ(window.settings(), c.before);

    // The user's own choice writes at once, also of the entry already shown.
    test::chooseByKeyboard(window.control<ChoiceCombo>("Combo10"), c.shown.yearIndex);
    test::chooseByKeyboard(window.control<ChoiceCombo>("Combo11"), c.shown.month.toInt() - 1);
    EXPECT_EQ(window.settings(), c.afterUserChoice);
  }
}

TEST(GunDate, YearThatIsNoNumberLeavesTheYearUnselectedAndWritesNoDate) {
  for (const QByteArray year : {"", "Year=\n", "Year=abc\n", "Year=0x79E\n", "Year=1,942\n"}) {
    SCOPED_TRACE(year.toStdString());
    const QByteArray file =
        "[AMMO_TYPE0]\nYear=1942\nMonth=3\n"
        "[AMMO_TYPE5]\n" +
        year + "Month=7\nAA=900\n";
    EquipmentWindow window(file);
    auto* gunList = window.control<ChoiceCombo>("Combo9");
    test::chooseText(gunList, "10.5cm SK C/32");
    test::chooseText(gunList, "2cm FK C/38 Flakvierling");
    EXPECT_EQ(shownDate(window), (Shown{-1, "", "7"}));
    EXPECT_EQ(window.control<QLineEdit>("Text4")->text(), "900");
    EXPECT_EQ(window.settings(), file);
  }
}

// Label and box of each type, in the order AP, HE, SS, AA.
std::vector<bool> shownTypes(const EquipmentWindow& window) {
  std::vector<bool> shown;
  for (const auto& [label, box] : {std::pair{"Label18", "Text1"},
                                   {"Label20", "Text2"},
                                   {"Label19", "Text3"},
                                   {"Label21", "Text4"}}) {
    const bool labelShown = window.control<QLabel>(label)->isVisible();
    EXPECT_EQ(window.control<QLineEdit>(box)->isVisible(), labelShown) << box;
    shown.push_back(labelShown);
  }
  return shown;
}

TEST(GunCounts, OnlyTypesWithACountAreShownAndConfirmed) {
  const QByteArray file =
      "[AMMO_TYPE0]\nYear=1942\nMonth=7\nAP=120\nHE=80\nSS=40\nAA=300\n"
      "[AMMO_TYPE3]\nYear=1943\nMonth=2\nAP=100\nHE=50\nSS=\nCaliber=37\n";
  EquipmentWindow window(file);
  auto* gunList = window.control<ChoiceCombo>("Combo9");
  test::chooseText(gunList, "10.5cm SK C/32");
  EXPECT_EQ(shownTypes(window), (std::vector{true, true, true, true}));
  test::chooseText(gunList, "3.7cm FK M 42");
  EXPECT_EQ(shownTypes(window), (std::vector{true, true, false, false}));
  EXPECT_EQ(window.control<QLineEdit>("Text1")->text(), "100");
  EXPECT_EQ(window.control<QLineEdit>("Text2")->text(), "50");

  test::replaceText(window.control<QLineEdit>("Text1"), "150");
  test::replaceText(window.control<QLineEdit>("Text2"), "60");
  test::click(window.control<QLineEdit>("Text1"));
  const int replacements = window.replacements;
  test::click(window.control<QPushButton>("Command2"));
  EXPECT_EQ(window.settings(),
            "[AMMO_TYPE0]\nYear=1942\nMonth=7\nAP=120\nHE=80\nSS=40\nAA=300\n"
            "[AMMO_TYPE3]\nYear=1943\nMonth=2\nAP=150\nHE=60\nSS=\nCaliber=37\n");
  EXPECT_EQ(window.replacements, replacements + 1);
}

// The confirm button appears once any count box takes the focus, by mouse or by keyboard, or
// its text is edited, and it stays shown for the next gun.
TEST(GunCounts, ConfirmButtonAppearsWhenAnyCountBoxIsReached) {
  const QByteArray file =
      "[AMMO_TYPE4]\nYear=1940\nMonth=1\nAP=10\nHE=20\nSS=30\nAA=40\n"
      "[AMMO_TYPE8]\nYear=1941\nMonth=2\nAA=30\n";
  enum class Reach { Click, Tab, Typing };
  const struct {
    const char* why;
    Reach reach;
  } ways[] = {{"a click", Reach::Click}, {"Tab", Reach::Tab}, {"typing", Reach::Typing}};
  for (const auto& way : ways) {
    for (const char* box : {"Text1", "Text2", "Text3", "Text4"}) {
      SCOPED_TRACE(std::string(way.why) + " " + box);
      EquipmentWindow window(file);
      window.reach();
      auto* gunList = window.control<ChoiceCombo>("Combo9");
      auto* confirmButton = window.control<QPushButton>("Command2");
      auto* countBox = window.control<QLineEdit>(box);
      test::chooseText(gunList, "3.7cm SK C/30");
      EXPECT_FALSE(confirmButton->isVisible()) << "a gun choice alone";
      switch (way.reach) {
        case Reach::Click:
          test::click(countBox);
          break;
        case Reach::Tab:
          // From the gun list, as a player tabs through the page.
          gunList->setFocus();
          for (int presses = 0; presses < 8 && QApplication::focusWidget() != countBox; ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
          ASSERT_EQ(QApplication::focusWidget(), countBox);
          break;
        case Reach::Typing:
          // Keys that reach the box without its taking the focus first.
          QTest::keyClicks(countBox, "5");
          EXPECT_NE(QApplication::focusWidget(), countBox);
          break;
      }
      EXPECT_TRUE(confirmButton->isVisible());
      if (way.reach == Reach::Typing) window.messages.answerNext(SaveAnswer::Discard);
      test::chooseText(gunList, "2cm FK C/30");
      if (way.reach == Reach::Typing) {
        EXPECT_EQ(window.messages.take(), std::vector<Message>{test::kUnsavedQuestion});
      }
      EXPECT_TRUE(confirmButton->isVisible());
      EXPECT_EQ(window.settings(), file);
    }
  }
}

// The gun page with the keyboard alone: Ctrl+Tab to the page, Tab to the gun list, Down for the
// first gun, Tab into the counts and type, then Enter, or Tab to Command2 and Space.
TEST(GunKeyboard, CountsAreTypedAndSavedWithTheKeyboardAlone) {
  const QByteArray file =
      "[AMMO_TYPE0]\nYear=1942\nMonth=7\nAP=120\nHE=80\n"
      "[AMMO_TYPE1]\nYear=1940\nMonth=3\nAP=90\n";
  enum class Ending { Enter, TabAndSpace };
  for (const Ending ending : {Ending::Enter, Ending::TabAndSpace}) {
    SCOPED_TRACE(ending == Ending::Enter ? "Enter" : "Tab and Space");
    EquipmentWindow window(file);
    window.reach();
    const auto press = [&window](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus ? focus : &window.form, key, modifiers);
    };
    const auto typeKeys = [](const char* keys) {
      QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(keys));
    };
    // Tab until `name` has the focus; every control of the window is within reach.
    const auto tabTo = [&](const char* name) {
      QWidget* target = window.control<QWidget>(name);
      for (int presses = 0; presses < 100 && QApplication::focusWidget() != target; ++presses)
        press(Qt::Key_Tab);
      return QApplication::focusWidget() == target;
    };
    press(Qt::Key_Tab, Qt::ControlModifier);
    press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(window.control<QTabWidget>("SSTab1")->currentIndex(), 2);
    ASSERT_TRUE(tabTo("Combo9"));
    press(Qt::Key_Down);
    ASSERT_EQ(window.control<ChoiceCombo>("Combo9")->selectedIndex(), 0);
    ASSERT_TRUE(tabTo("Text1"));
    EXPECT_TRUE(window.control<QPushButton>("Command2")->isVisible());
    typeKeys("150");  // over the count, which Tab selected
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.control<QWidget>("Text2"));
    typeKeys("60");
    if (ending == Ending::Enter) {
      press(Qt::Key_Return);
    } else {
      press(Qt::Key_Tab);  // SS and AA are hidden for this gun
      ASSERT_EQ(QApplication::focusWidget(), window.control<QWidget>("Command2"));
      press(Qt::Key_Space);
    }
    EXPECT_EQ(window.messages.take(), std::vector<Message>());
    EXPECT_EQ(window.settings(),
              "[AMMO_TYPE0]\nYear=1942\nMonth=7\nAP=150\nHE=60\n"
              "[AMMO_TYPE1]\nYear=1940\nMonth=3\nAP=90\n");
  }
}

// Enter in any count box presses Command2, with its checks.
TEST(GunKeyboard, EnterInAnyCountBoxPressesCommand2) {
  const QByteArray file = "[AMMO_TYPE4]\nYear=1940\nMonth=1\nAP=10\nHE=20\nSS=30\nAA=40\n";
  const char* const boxes[] = {"Text1", "Text2", "Text3", "Text4"};
  for (size_t i = 0; i < std::size(boxes); ++i) {
    SCOPED_TRACE(boxes[i]);
    EquipmentWindow window(file);
    test::chooseText(window.control<ChoiceCombo>("Combo9"), "3.7cm SK C/30");
    auto* box = window.control<QLineEdit>(boxes[i]);
    test::replaceText(box, "77");
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    QByteArray expected = file;
    expected.replace(QByteArray("=") + QByteArray::number(10 * (int(i) + 1)) + "\n",
                     QByteArray("=77\n"));
    EXPECT_EQ(window.settings(), expected);
    test::replaceText(box, "0");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(window.messages.take(), std::vector<Message>{kCountRefused});
    EXPECT_EQ(window.settings(), expected);
  }
}

// Several 2 cm and 3.7 cm guns have no AP count: their AA box alone shows the button.
TEST(GunCounts, AGunWithOnlyAnAaCountCanBeSaved) {
  const QByteArray file =
      "[AMMO_TYPE7]\nYear=1940\nMonth=1\nAP=10\nHE=20\n"
      "[AMMO_TYPE8]\nYear=1941\nMonth=2\nAA=30\n";
  EquipmentWindow window(file);
  auto* confirmButton = window.control<QPushButton>("Command2");
  test::chooseText(window.control<ChoiceCombo>("Combo9"), "2cm FK C/30");
  ASSERT_EQ(shownTypes(window), (std::vector{false, false, false, true}));
  ASSERT_FALSE(confirmButton->isVisible());

  test::click(window.control<QLineEdit>("Text4"));
  test::replaceText(window.control<QLineEdit>("Text4"), "45");
  ASSERT_TRUE(confirmButton->isVisible());
  test::click(confirmButton);

  EXPECT_EQ(window.settings(), test::withLines(file, {{"AMMO_TYPE8", "AA=30", "AA=45"}}));
}

// The four counts of one gun, as stored or as typed.
struct Counts {
  QByteArray ap, he, ss, aa;
};

QByteArray gunFile(const Counts& counts) {
  return "[AMMO_TYPE4]\nYear=1940\nMonth=5\nAP=" + counts.ap + "\nHE=" + counts.he +
         "\nSS=" + counts.ss + "\nAA=" + counts.aa + "\n[AMMO_TYPE5]\nAP=1\n";
}

TEST(GunCounts, ConfirmWritesEachValidCountAsTypedAndReportsTheOthers) {
  const Counts stored{"100", "200", "300", "400"};
  const struct {
    Counts typed;
    std::vector<Message> messages;
    Counts written;
  } cases[] = {
      {{"0", "-5", "20001", "250"},
       {kCountRefused, kCountRefused, kCountRefused},
       {"100", "200", "300", "250"}},
      {{"abc", "", "12", "20001"},
       {kCountRefused, kCountRefused, kCountRefused, kNotANumber},
       {"100", "200", "12", "400"}},
      {{"0x10", "1,5", "1e3", "inf"},
       {kCountRefused, kCountRefused, kCountRefused, kNotANumber},
       {"100", "200", "1e3", "400"}},
      {{"20000", "0.5", " 7 ", "+8"}, {}, {"20000", "0.5", " 7 ", "+8"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.ap.toStdString() + " " + c.typed.he.toStdString() + " " +
                 c.typed.ss.toStdString() + " " + c.typed.aa.toStdString());
    EquipmentWindow window(gunFile(stored));
    test::chooseText(window.control<ChoiceCombo>("Combo9"), "3.7cm SK C/30");
    test::replaceText(window.control<QLineEdit>("Text1"), c.typed.ap);
    test::replaceText(window.control<QLineEdit>("Text2"), c.typed.he);
    test::replaceText(window.control<QLineEdit>("Text3"), c.typed.ss);
    test::replaceText(window.control<QLineEdit>("Text4"), c.typed.aa);
    test::click(window.control<QLineEdit>("Text1"));
    const int replacements = window.replacements;
    test::click(window.control<QPushButton>("Command2"));
    EXPECT_EQ(window.messages.take(), c.messages);
    EXPECT_EQ(window.settings(), gunFile(c.written));
    EXPECT_EQ(window.replacements, replacements + 1);
  }
}

class GunDemo : public test::EquipmentTest {};

TEST_F(GunDemo, ViewsAndEditsTheDemoGuns) {
  const QByteArray before = window.settings();
  auto* gunList = window.control<ChoiceCombo>("Combo9");

  const struct {
    const char* gun;
    Shown date;
    std::vector<bool> types;
  } views[] = {
      {"3.7cm SK C/30", {3, "1942", "3"}, {false, true, false, true}},
      {"2cm FK C/30", {0, "1939", "9"}, {false, false, false, true}},
      {"2cm FK C/38 Flakzwiling XXI", {5, "1944", "1"}, {false, false, false, true}},
      {"3.7cm FK M 42", {3, "1942", "7"}, {true, true, true, true}},
      {"10.5cm SK C/32", {0, "1939", "9"}, {true, true, false, false}},
  };
  for (const auto& c : views) {
    SCOPED_TRACE(c.gun);
    test::chooseText(gunList, c.gun);
    EXPECT_EQ(shownDate(window), c.date);
    EXPECT_EQ(shownTypes(window), c.types);
  }
  EXPECT_EQ(window.settings(),
            test::withLines(before, {{"AMMO_TYPE4", "Year=1942.0", "Year=1942"}}));

  test::replaceText(window.control<QLineEdit>("Text1"), "120");
  test::replaceText(window.control<QLineEdit>("Text2"), "abc");
  test::click(window.control<QLineEdit>("Text1"));
  test::click(window.control<QPushButton>("Command2"));
  EXPECT_EQ(window.messages.take(), (std::vector{kCountRefused, kNotANumber}));
  EXPECT_EQ(window.settings(), test::withLines(before, {{"AMMO_TYPE4", "Year=1942.0", "Year=1942"},
                                                        {"AMMO_TYPE0", "AP=110", "AP=120"}}));
}

}  // namespace
}  // namespace brakvell
