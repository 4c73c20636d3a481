// The crew fatigue switch Check1: the whole settings file after switching off and on.
#include <QByteArray>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "support/ExpectedMessages.h"
#include "support/HeldFiles.h"
#include "support/Unprivileged.h"
#include "support/UserInput.h"
#include "support/WindowTest.h"

namespace brakvell {
namespace {

using test::ScratchGame;
using test::toCrlf;

// One key of FATIGUE_COEF in file order: its value before, after switching off, and after
// switching on again. Null: no line. Keys that only switching on adds come last, in the
// order they are written.
struct Row {
  const char* key;
  const char* before;
  const char* off;
  const char* on;
};

// clang-format off
const Row kRows[] = {
    {"RegularFactor00", "0.5", "0.00", "0.01"},   {"RegularFactor01", "0.5", "0.00", "0.01"},
    {"SpecificFactor01", "0.5", "0.00", "0.00"},  // not in the fatigue-on list
    {"BadWeather0", "0.5", "0.00", "0.02"},
    {"RegularFactor10", "0.5", "0.00", "0.01"},   {"RegularFactor11", "0.5", "0.00", "0.01"},
    {"SpecificFactor10", "0.5", "0.00", "0.01"},  {"SpecificFactor11", "0.5", "0.00", "0.02"},
    {"BadWeather1", "0.5", "0.00", "0.02"},
    {"RegularFactor20", "0.5", "0.00", "0.01"},   {"RegularFactor21", "0.5", "0.00", "0.01"},
    {"SpecificFactor20", "0.5", "0.00", "0.01"},  {"SpecificFactor21", "0.5", "0.00", "0.02"},
    {"BadWeather2", "0.5", "0.00", "0.02"},
    {"RegularFactor30", "0.5", "0.00", "0.01"},   {"RegularFactor31", nullptr, nullptr, nullptr},
    {"SpecificFactor31", "0.5", "0.00", "0.01"},
    {"BadWeather3", "0.5", "0.00", "0.02"},
    {"RegularFactor40", "0.5", "0.00", "0.01"},   {"RegularFactor41", "0.5", "0.00", "0.01"},
    {"SpecificFactor40", "0.5", "0.00", "0.01"},  {"SpecificFactor41", "0.5", "0.00", "0.04"},
    {"BadWeather4", "0.5", "0.00", "0.02"},
    {"RegularFactor50", "0.5", "0.00", "0.01"},   {"RegularFactor51", "0.5", "0.00", "0.01"},
    {"SpecificFactor50", "0.5", "0.00", "0.03"},  {"SpecificFactor51", "0.5", "0.00", "0.04"},
    {"BadWeather5", "", "", ""},  // empty counts as absent
    {"RegularFactor60", "0.5", "0.00", "0.01"},   {"RegularFactor61", "0.5", "0.00", "0.01"},
    {"SpecificFactor60", "-0.1", "-5", "-0.1"},   {"SpecificFactor61", "-0.1", "-5", "-0.1"},
    {"BadWeather6", "0.5", "0.00", "0.02"},
    {"RegularFactor70", "0.5", "0.00", "0.01"},   {"RegularFactor71", "0.5", "0.00", "0.01"},
    {"SpecificFactor70", "-0.1", "-5", "-0.1"},   {"SpecificFactor71", "-0.1", "-5", "-0.1"},
    {"BadWeather7", nullptr, nullptr, nullptr},
    {"RegularFactor80", "0.5", "0.00", "0.01"},   {"RegularFactor81", "0.5", "0.00", "0.01"},
    {"SpecificFactor80", "0.5", "0.00", "0.03"},  {"SpecificFactor81", "0.5", "0.00", "0.04"},
    {"BadWeather8", "0.5", "0.00", "0.02"},
    {"RegularFactor90", "0.5", "0.00", "0.01"},   {"RegularFactor91", "0.5", "0.00", "0.01"},
    {"SpecificFactor90", "0.5", "0.00", "0.05"},  {"SpecificFactor91", "0.5", "0.00", "0.00"},
    {"BadWeather9", "0.5", "0.00", "0.02"},
    {"RegularFactor100", "0.5", "0.00", "0.01"},  {"RegularFactor101", "0.5", "0.00", "0.01"},
    {"SpecificFactor100", "0.5", "0.00", "0.04"}, {"SpecificFactor101", "0.5", "0.00", "0.00"},
    {"BadWeather10", "0.5", "0.00", "0.02"},
    {"RegularFactor110", "0.5", "0.00", "0.01"},  {"RegularFactor111", "0.5", "0.00", "0.01"},
    {"SpecificFactor110", "0.5", "0.00", "0.01"},
    {"BadWeather11", "0.5", "0.00", "0.02"},
    // Missing before; always written when switching on, in the order of its list.
    {"SpecificFactor00", nullptr, nullptr, "0.04"},
    {"SpecificFactor30", nullptr, nullptr, "0.04"},
    {"SpecificFactor111", nullptr, nullptr, "0.01"},
};
// clang-format on

enum class Stage { Before, Off, On };

// The settings file at one stage: other sections around FATIGUE_COEF hold keys of the
// same names, which must never change.
QByteArray settingsAt(Stage stage) {
  QByteArray bytes = "; demo settings\n[GENERAL]\nRegularFactor00=7\nBadWeather0=7\n\n";
  bytes += "[FATIGUE_COEF]\n; crew fatigue\n";
  for (const Row& row : kRows) {
    const char* value = stage == Stage::Before ? row.before
                        : stage == Stage::Off  ? row.off
                                               : row.on;
    if (value) bytes += QByteArray(row.key) + "=" + value + "\n";
  }
  return toCrlf(bytes);
}

class FatigueSwitchTest : public test::WindowTest<> {
 protected:
  FatigueSwitchTest() : WindowTest(ScratchGame::Contents::Empty) {
    window.game.setSettings(settingsAt(Stage::Before));
  }

  ChoiceCheck* fatigueOffBox = window.control<ChoiceCheck>("Check1");
};

TEST_F(FatigueSwitchTest, SwitchingOffThenOnRewritesThePresentKeysInOneEditEach) {
  test::click(fatigueOffBox);
  EXPECT_TRUE(fatigueOffBox->isChecked());
  EXPECT_EQ(window.game.settings(), settingsAt(Stage::Off));
  EXPECT_EQ(window.replacements, 1);

  test::click(fatigueOffBox);
  EXPECT_FALSE(fatigueOffBox->isChecked());
  EXPECT_EQ(window.game.settings(), settingsAt(Stage::On));
  EXPECT_EQ(window.replacements, 2);
}

TEST_F(FatigueSwitchTest, WithoutTheSectionOnlySwitchingOnWrites) {
  const QByteArray other = toCrlf("[GENERAL]\nSpecificFactor60=0.5\n");
  window.game.setSettings(other);

  test::click(fatigueOffBox);
  EXPECT_EQ(window.game.settings(), other);

  test::click(fatigueOffBox);
  EXPECT_EQ(window.game.settings(),
            other + toCrlf("[FATIGUE_COEF]\n"
                           "SpecificFactor00=0.04\nSpecificFactor10=0.01\nSpecificFactor11=0.02\n"
                           "SpecificFactor20=0.01\nSpecificFactor21=0.02\nSpecificFactor30=0.04\n"
                           "SpecificFactor31=0.01\nSpecificFactor40=0.01\nSpecificFactor41=0.04\n"
                           "SpecificFactor50=0.03\nSpecificFactor51=0.04\nSpecificFactor60=-0.1\n"
                           "SpecificFactor61=-0.1\nSpecificFactor70=-0.1\nSpecificFactor71=-0.1\n"
                           "SpecificFactor80=0.03\nSpecificFactor81=0.04\nSpecificFactor90=0.05\n"
                           "SpecificFactor100=0.04\nSpecificFactor110=0.01\n"
                           "SpecificFactor111=0.01\n"));
}

// As an ordinary user, so that the read-only file refuses the write even on CI (root). The
// file still has fatigue on: Check1 goes back to unchecked, its reaction not run again.
TEST_F(FatigueSwitchTest, AFailedWriteIsReportedAndCheck1ShowsTheFileAgain) {
  test::shareWithOthers(window.game.root());
  ASSERT_TRUE(QFile::setPermissions(window.game.settingsPath(),
                                    QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  const std::vector<test::Message> expected{test::writeFailure(test::settingsInMessages(), true)};

  const auto clickCheck1 = [&] {
    test::click(fatigueOffBox);
    if (fatigueOffBox->isChecked()) return 1;
    if (window.messages.take() != expected) return 2;
    return window.replacements == 0 ? 0 : 3;
  };

  // Shown before the fork: the child takes events but paints nothing.
  window.form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.form));
  EXPECT_EQ(test::runUnprivileged(clickCheck1), 0);
  EXPECT_EQ(window.game.settings(), settingsAt(Stage::Before));
}

// A settings file that another program holds all the while: the in-use message, and Check1
// shows the file's state again, fatigue on.
TEST_F(FatigueSwitchTest, AFileHeldByAnotherProgramLeavesCheck1AsTheFileIs) {
  test::HeldFiles held;
  held.hold("basic.cfg", FileOperation::Replace);

  test::click(fatigueOffBox);

  const QString inUse = "文件正被其他程序使用（例如杀毒软件、OneDrive等同步程序或游戏）：" +
                        test::settingsInMessages() + "\r修改未保存，请稍后再试。";
  EXPECT_EQ(window.messages.take(), std::vector<test::Message>({{test::kErrorTitle, inUse}}));
  EXPECT_FALSE(fatigueOffBox->isChecked());
  EXPECT_EQ(window.game.settings(), settingsAt(Stage::Before));
}

}  // namespace
}  // namespace brakvell
