// Values typed on the career and gun pages and not saved yet: before another record, career
// or gun, another page or the window's close would drop them, the player is asked.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "app/ChoiceWidgets.h"
#include "support/CareerFixtures.h"
#include "support/EquipmentWindow.h"
#include "support/ExpectedMessages.h"
#include "support/HeldFiles.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::CareerWindow;
using test::EquipmentWindow;
using test::Message;
using test::readBytes;
using test::withValues;

const std::vector<Message> kAsked{test::kUnsavedQuestion};
const Message kChangedOnDisk{"提示", "存档已被游戏或其他程序修改，已重新读取，请重新输入修改。"};

constexpr int kCareerPage = 1;
constexpr int kWeaponsPage = 2;

QTabWidget* tabsOf(const test::ScratchWindow& window) {
  return window.control<QTabWidget>("SSTab1");
}

// A click on the page's tab, as a player switches pages.
void clickTab(const test::ScratchWindow& window, int page) {
  QTabBar* bar = tabsOf(window)->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
}

// The window's close button, as the system sends it.
void closeWindow(test::ScratchWindow& window) { window.form.windowHandle()->close(); }

const char* answerName(SaveAnswer answer) {
  switch (answer) {
    case SaveAnswer::Save:
      return "Save";
    case SaveAnswer::Discard:
      return "Discard";
    case SaveAnswer::Cancel:
      return "Cancel";
  }
  return "";
}

// --- the career page ---------------------------------------------------------------------

const QByteArray kCareers = test::careerFile(3);
const QByteArray kPatrols = test::patrolFile(3);
// Record 0 saved with the renown 777; Check2, checked as read, is written as YES.
const QByteArray kSavedCareers = withValues(kCareers, "CAREER 000", {{"Renown", "777"}});
const QByteArray kSavedPatrols = withValues(kPatrols, "PATROL 000", {{"AssignQual", "YES"}});

// Record 0 of the career "Kaleun" shown, the window on the career page.
class CareerPageWindow : public CareerWindow {
 public:
  CareerPageWindow() {
    addCareer("Kaleun", kCareers, kPatrols);
    addCareer("Zweite", test::careerFile(1), test::patrolFile(1));
    scan();
    reach();
    choose("Combo15", "Kaleun");
    test::chooseRow(records(), 0);
  }
  ChoiceList* records() const { return control<ChoiceList>("List2"); }
  QLineEdit* renown() const { return control<QLineEdit>("Text5"); }
  QByteArray careers() const { return readBytes(careerFilePath("Kaleun")); }
  QByteArray patrols() const { return readBytes(patrolFilePath("Kaleun")); }

  // Where the player was: record 0 of Kaleun on the career page, in the open window.
  void expectStayed(const QString& renownShown) const {
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(tabsOf(*this)->currentIndex(), kCareerPage);
    EXPECT_EQ(combo("Combo15")->shownText(), "Kaleun");
    EXPECT_EQ(records()->count(), 3);
    EXPECT_EQ(records()->selectedIndex(), 0);
    EXPECT_EQ(renown()->text(), renownShown);
    EXPECT_TRUE(control<QPushButton>("Command4")->isEnabled());
  }
};

// One way of leaving the record shown, and where it leads.
struct CareerLeaving {
  const char* name;
  std::function<void(CareerPageWindow&)> leave;
  std::function<void(const CareerPageWindow&)> expectWentOn;
  // Text5 once gone on, after 保存 and after 不保存; null: the window is closed.
  const char* renownAfterSave;
  const char* renownAfterDiscard;
};

void PrintTo(const CareerLeaving& way, std::ostream* out) { *out << way.name; }

const CareerLeaving kCareerLeavings[] = {
    {"AnotherPatrolByMouse", [](CareerPageWindow& w) { test::chooseRow(w.records(), 2); },
     [](const CareerPageWindow& w) { EXPECT_EQ(w.records()->selectedIndex(), 2); }, "200.5",
     "200.5"},
    {"AnotherPatrolByKeyboard",
     [](CareerPageWindow& w) {
       w.records()->setFocus();
       QTest::keyClick(w.records(), Qt::Key_Down);
     },
     [](const CareerPageWindow& w) { EXPECT_EQ(w.records()->selectedIndex(), 1); }, "100.5",
     "100.5"},
    {"AnotherCareer", [](CareerPageWindow& w) { w.choose("Combo15", "Zweite"); },
     [](const CareerPageWindow& w) {
       EXPECT_EQ(w.combo("Combo15")->shownText(), "Zweite");
       EXPECT_EQ(w.records()->count(), 1);
       EXPECT_EQ(w.records()->selectedIndex(), -1);
     },
     "777", "0.5"},
    {"AnotherPage", [](CareerPageWindow& w) { clickTab(w, kWeaponsPage); },
     [](const CareerPageWindow& w) { EXPECT_EQ(tabsOf(w)->currentIndex(), kWeaponsPage); }, "777",
     "0.5"},
    {"TheWindowClosed", [](CareerPageWindow& w) { closeWindow(w); },
     [](const CareerPageWindow& w) { EXPECT_FALSE(w.form.isVisible()); }, nullptr, nullptr},
};

class CareerValuesTyped
    : public test::WindowTest<CareerPageWindow>,
      public ::testing::WithParamInterface<std::tuple<CareerLeaving, SaveAnswer>> {};

TEST_P(CareerValuesTyped, AreAskedAboutAndSavedDroppedOrKeptAsAnswered) {
  const auto& [way, answer] = GetParam();
  test::replaceText(window.renown(), "777");

  window.messages.answerNext(answer);
  way.leave(window);
  EXPECT_EQ(window.messages.take(), kAsked);

  switch (answer) {
    case SaveAnswer::Save:
      EXPECT_EQ(window.careers(), kSavedCareers);
      EXPECT_EQ(window.patrols(), kSavedPatrols);
      way.expectWentOn(window);
      if (way.renownAfterSave) {
        EXPECT_EQ(window.renown()->text(), way.renownAfterSave);
      }
      break;
    case SaveAnswer::Discard:
      EXPECT_EQ(window.careers(), kCareers);
      EXPECT_EQ(window.patrols(), kPatrols);
      way.expectWentOn(window);
      if (way.renownAfterDiscard) {
        EXPECT_EQ(window.renown()->text(), way.renownAfterDiscard);
      }
      break;
    case SaveAnswer::Cancel:
      EXPECT_EQ(window.careers(), kCareers);
      EXPECT_EQ(window.patrols(), kPatrols);
      window.expectStayed("777");
      // What stays shown is what the next save writes: the record the values were typed for.
      test::click(window.control<QPushButton>("Command4"));
      EXPECT_EQ(window.careers(), kSavedCareers);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, CareerValuesTyped,
                         ::testing::Combine(::testing::ValuesIn(kCareerLeavings),
                                            ::testing::Values(SaveAnswer::Save, SaveAnswer::Discard,
                                                              SaveAnswer::Cancel)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  answerName(std::get<1>(info.param));
                         });

class CareerNothingTyped : public test::WindowTest<CareerPageWindow>,
                           public ::testing::WithParamInterface<CareerLeaving> {};

// Typed over and back again is nothing typed: every way goes on without a word.
TEST_P(CareerNothingTyped, GoesOnWithoutAQuestion) {
  test::replaceText(window.renown(), "778");
  test::replaceText(window.renown(), "0.5");
  GetParam().leave(window);
  EXPECT_EQ(window.messages.take(), std::vector<Message>());
  GetParam().expectWentOn(window);
  EXPECT_EQ(window.careers(), kCareers);
  EXPECT_EQ(window.patrols(), kPatrols);
}

INSTANTIATE_TEST_SUITE_P(Ways, CareerNothingTyped, ::testing::ValuesIn(kCareerLeavings),
                         [](const auto& info) { return std::string(info.param.name); });

using CareerQuestion = test::WindowTest<CareerPageWindow>;

TEST_F(CareerQuestion, Check2ClickedCountsAsAValueTyped) {
  test::click(window.control<ChoiceCheck>("Check2"));
  window.messages.answerNext(SaveAnswer::Save);
  test::chooseRow(window.records(), 1);
  EXPECT_EQ(window.messages.take(), kAsked);
  EXPECT_EQ(window.patrols(), withValues(kPatrols, "PATROL 000", {{"AssignQual", "No"}}));
  EXPECT_EQ(window.records()->selectedIndex(), 1);
}

// A restore reads the record again: asked before its dialog opens; 取消 opens none.
TEST_F(CareerQuestion, RestoreBackupAsksBeforeItsDialog) {
  test::replaceText(window.renown(), "777");
  test::click(window.control<QPushButton>("Command4"));  // a save makes the first backup
  ASSERT_EQ(window.careers(), kSavedCareers);
  ASSERT_TRUE(window.messages.take().empty());
  auto* restore = window.control<QPushButton>("RestoreBackupButton");
  ASSERT_TRUE(restore->isEnabled());
  test::replaceText(window.renown(), "888");

  window.messages.answerNext(SaveAnswer::Cancel);
  // A dialog opened without the question is closed again, so that the test fails, not hangs.
  QTimer::singleShot(0, [] {
    if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
  });
  test::click(restore);

  EXPECT_EQ(window.messages.take(), kAsked);
  window.expectStayed("888");
  EXPECT_EQ(window.careers(), kSavedCareers);
}

// The same record chosen again would read its values over those typed.
TEST_F(CareerQuestion, TheSameRecordChosenAgainAsksToo) {
  test::replaceText(window.renown(), "777");
  window.messages.answerNext(SaveAnswer::Cancel);
  test::chooseRow(window.records(), 0);
  EXPECT_EQ(window.messages.take(), kAsked);
  window.expectStayed("777");
}

// 保存 runs the page's own save with its checks: when it refuses, the player stays, with the
// values typed.
TEST_F(CareerQuestion, ASaveItsChecksRefuseKeepsThePlayerWhereHeWas) {
  test::replaceText(window.renown(), "300001");
  window.messages.answerNext(SaveAnswer::Save);
  test::chooseRow(window.records(), 2);
  const Message range{"你出错啦！",
                      "“声望”数据输入错误！\r请输入0-300000之间的数\r所有数据未保存！"};
  EXPECT_EQ(window.messages.take(), (std::vector<Message>{test::kUnsavedQuestion, range}));
  window.expectStayed("300001");
  EXPECT_EQ(window.careers(), kCareers);

  // The window too stays open.
  window.messages.answerNext(SaveAnswer::Save);
  closeWindow(window);
  EXPECT_EQ(window.messages.take(), (std::vector<Message>{test::kUnsavedQuestion, range}));
  window.expectStayed("300001");
}

TEST_F(CareerQuestion, ASaveWhoseWriteFailsKeepsThePlayerWhereHeWas) {
  test::HeldFiles held;
  held.hold(window.patrolFilePath("Kaleun"), FileOperation::Replace);
  test::replaceText(window.renown(), "777");
  window.messages.answerNext(SaveAnswer::Save);
  clickTab(window, kWeaponsPage);
  const std::vector<Message> shown = window.messages.take();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], test::kUnsavedQuestion);
  EXPECT_EQ(shown[1].title, test::kErrorTitle);
  window.expectStayed("777");
  EXPECT_EQ(window.careers(), kCareers);
  EXPECT_EQ(window.patrols(), kPatrols);
}

// A save refused because the game changed the record shows the record as it now is; the
// values typed are gone from the boxes, so the player stays to see that.
TEST_F(CareerQuestion, ASaveRefusedForAChangeOnDiskKeepsThePlayerWhereHeWas) {
  test::replaceText(window.renown(), "777");
  const QByteArray changed = withValues(kCareers, "CAREER 000", {{"Renown", "5000"}});
  test::writeBytes(window.careerFilePath("Kaleun"), changed);
  window.messages.answerNext(SaveAnswer::Save);
  window.choose("Combo15", "Zweite");
  EXPECT_EQ(window.messages.take(), (std::vector<Message>{test::kUnsavedQuestion, kChangedOnDisk}));
  window.expectStayed("5000");
  EXPECT_EQ(window.careers(), changed);
}

// --- the gun page ------------------------------------------------------------------------

const QByteArray kGuns =
    "[AMMO_TYPE0]\nYear=1942\nMonth=7\nAP=120\nHE=80\n"
    "[AMMO_TYPE1]\nYear=1940\nMonth=3\nAP=90\nHE=40\n";
const QByteArray kGunSaved =
    "[AMMO_TYPE0]\nYear=1942\nMonth=7\nAP=150\nHE=80\n"
    "[AMMO_TYPE1]\nYear=1940\nMonth=3\nAP=90\nHE=40\n";

// The first gun chosen, its AP count typed over.
class GunPageWindow : public EquipmentWindow {
 public:
  GunPageWindow() : EquipmentWindow(kGuns) {
    reach();
    test::chooseText(combo("Combo9"), "10.5cm SK C/32");
  }
  QLineEdit* ap() const { return control<QLineEdit>("Text1"); }
};

struct GunLeaving {
  const char* name;
  std::function<void(GunPageWindow&)> leave;
  std::function<void(const GunPageWindow&)> expectWentOn;
};

void PrintTo(const GunLeaving& way, std::ostream* out) { *out << way.name; }

const GunLeaving kGunLeavings[] = {
    {"AnotherGunByMouse",
     [](GunPageWindow& w) { test::chooseText(w.combo("Combo9"), "8.8cm SK C/35"); },
     [](const GunPageWindow& w) {
       EXPECT_EQ(w.combo("Combo9")->selectedIndex(), 1);
       EXPECT_EQ(w.ap()->text(), "90");
     }},
    {"AnotherGunByKeyboard", [](GunPageWindow& w) { w.chooseAt("Combo9", 1); },
     [](const GunPageWindow& w) {
       EXPECT_EQ(w.combo("Combo9")->selectedIndex(), 1);
       EXPECT_EQ(w.ap()->text(), "90");
     }},
    {"AnotherPage", [](GunPageWindow& w) { clickTab(w, kCareerPage); },
     [](const GunPageWindow& w) { EXPECT_EQ(tabsOf(w)->currentIndex(), kCareerPage); }},
    {"TheWindowClosed", [](GunPageWindow& w) { closeWindow(w); },
     [](const GunPageWindow& w) { EXPECT_FALSE(w.form.isVisible()); }},
};

class GunCountsTyped : public test::WindowTest<GunPageWindow>,
                       public ::testing::WithParamInterface<std::tuple<GunLeaving, SaveAnswer>> {};

TEST_P(GunCountsTyped, AreAskedAboutAndSavedDroppedOrKeptAsAnswered) {
  const auto& [way, answer] = GetParam();
  test::replaceText(window.ap(), "150");

  window.messages.answerNext(answer);
  way.leave(window);
  EXPECT_EQ(window.messages.take(), kAsked);

  switch (answer) {
    case SaveAnswer::Save:
      EXPECT_EQ(window.settings(), kGunSaved);
      way.expectWentOn(window);
      break;
    case SaveAnswer::Discard:
      EXPECT_EQ(window.settings(), kGuns);
      way.expectWentOn(window);
      if (tabsOf(window)->currentIndex() == kCareerPage) {  // the gun as read, for its return
        EXPECT_EQ(window.ap()->text(), "120");
      }
      break;
    case SaveAnswer::Cancel:
      EXPECT_EQ(window.settings(), kGuns);
      EXPECT_TRUE(window.form.isVisible());
      EXPECT_EQ(tabsOf(window)->currentIndex(), kWeaponsPage);
      EXPECT_EQ(window.combo("Combo9")->selectedIndex(), 0);
      EXPECT_EQ(window.ap()->text(), "150");
      // The next press saves the gun the count was typed for.
      test::click(window.control<QPushButton>("Command2"));
      EXPECT_EQ(window.settings(), kGunSaved);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, GunCountsTyped,
                         ::testing::Combine(::testing::ValuesIn(kGunLeavings),
                                            ::testing::Values(SaveAnswer::Save, SaveAnswer::Discard,
                                                              SaveAnswer::Cancel)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  answerName(std::get<1>(info.param));
                         });

using GunQuestion = test::WindowTest<GunPageWindow>;

TEST_F(GunQuestion, ACountItsChecksRefuseKeepsThePlayerOnTheGun) {
  test::replaceText(window.ap(), "0");
  window.messages.answerNext(SaveAnswer::Save);
  test::chooseText(window.combo("Combo9"), "8.8cm SK C/35");
  EXPECT_EQ(window.messages.take(),
            (std::vector<Message>{test::kUnsavedQuestion, test::kCountRefused}));
  EXPECT_EQ(window.combo("Combo9")->selectedIndex(), 0);
  EXPECT_EQ(window.ap()->text(), "0");
  EXPECT_EQ(window.settings(), kGuns);
}

// Only the page left is asked about: the career page holds nothing typed.
TEST_F(GunQuestion, NothingTypedSwitchesPagesAndClosesWithoutAWord) {
  test::replaceText(window.ap(), "150");
  test::replaceText(window.ap(), "120");
  clickTab(window, kCareerPage);
  EXPECT_EQ(tabsOf(window)->currentIndex(), kCareerPage);
  clickTab(window, kWeaponsPage);
  closeWindow(window);
  EXPECT_FALSE(window.form.isVisible());
  EXPECT_EQ(window.messages.take(), std::vector<Message>());
  EXPECT_EQ(window.settings(), kGuns);
}

}  // namespace
}  // namespace brakvell
