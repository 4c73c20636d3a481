// Command1 "恢复默认设置": the settings backup copied back over the settings file.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/ChangeRecord.h"
#include "app/ChoiceWidgets.h"
#include "support/ExpectedMessages.h"
#include "support/ModalDialogs.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "support/StartedWindow.h"
#include "support/Unprivileged.h"
#include "support/UserInput.h"
#include "window/Form1.h"

namespace brakvell {
namespace {

using test::Message;
using test::readBytes;
using test::ScratchGame;
using test::toCrlf;

const QString kSettings = QStringLiteral("./data/Cfg/basic.cfg");
using test::kRestoreFailed;

const QByteArray kFirstSettings = toCrlf(
    "[SUBMARINE_AMMO3]\nYear0=1939\nForeTubes=2\nForeResIntern=1\nForeResExtra=0\n"
    "ForeTube00=2\nForeTube01=2\n\n[EQUIP3]\nname0=GHG\nname1=KDB\nYear0=1940\n\n"
    "[AMMO_TYPE4]\nYear=1940\nMonth=5\nAP=100\nHE=200\n\n[FATIGUE_COEF]\n"
    "RegularFactor00=0.01\nSpecificFactor60=-0.1\n");

// A started window on a game folder whose backup holds kFirstSettings.
class Restore : public ::testing::Test {
 protected:
  Restore() {
    game.setSettings(kFirstSettings);
    EXPECT_TRUE(test::startWindow(form, messages));
    EXPECT_EQ(readBytes(game.path("data/cfg/basic.baa")), kFirstSettings);
  }

  ScratchGame game{ScratchGame::Contents::Empty};
  test::RecordedMessages messages;
  Form1 form{messages};
  QPushButton* restoreButton = form.control<QPushButton>("Command1");
};

TEST_F(Restore, BringsBackTheOldTorpedoTypeAndShowsIt) {
  auto* tubeList = form.control<ChoiceCombo>("Combo3");
  auto* tubeTypeList = form.control<ChoiceCombo>("Combo4");
  test::chooseText(form.control<ChoiceCombo>("Combo1"), "VIIC");
  test::chooseText(form.control<ChoiceCombo>("Combo2"), "1939");
  test::chooseText(tubeList, "第1鱼雷管");
  ASSERT_EQ(tubeTypeList->shownText(), "T II (g7e)");
  test::chooseText(tubeTypeList, "T V (g7es)");
  ASSERT_EQ(form.context().profile().readValue("SUBMARINE_AMMO3", "ForeTube00", kSettings), "6");

  EXPECT_TRUE(test::restoreDefaults(restoreButton));

  EXPECT_EQ(game.settings(), kFirstSettings);
  EXPECT_EQ(tubeList->shownText(), "第1鱼雷管");
  EXPECT_EQ(tubeTypeList->shownText(), "T II (g7e)");
  EXPECT_EQ(messages.take(), std::vector<Message>());
}

// Every page reads the restored file, writing nothing; the gun page's next confirm compares
// with the restored counts, so the window's own restore is no change by another program.
TEST_F(Restore, EveryPageShowsTheRestoredFileAndTheNextGunSaveGoesThrough) {
  test::chooseText(form.control<ChoiceCombo>("Combo12"), "声纳");
  test::chooseText(form.control<ChoiceCombo>("Combo9"), "3.7cm SK C/30");
  auto* apBox = form.control<QLineEdit>("Text1");
  test::click(apBox);
  test::replaceText(apBox, "150");
  test::click(form.control<QPushButton>("Command2"));
  test::chooseText(form.control<ChoiceCombo>("Combo10"), "1943");
  test::chooseText(form.control<ChoiceCombo>("Combo11"), "7");
  test::click(form.control<ChoiceCheck>("Check1"));
  // The game renames a piece of equipment meanwhile.
  test::writeBytes(game.settingsPath(), game.settings().replace("name1=KDB", "name1=FuMO"));
  ASSERT_EQ(messages.take(), std::vector<Message>());
  ASSERT_NE(game.settings(), kFirstSettings);

  ASSERT_TRUE(test::restoreDefaults(restoreButton));

  EXPECT_EQ(game.settings(), kFirstSettings);
  auto* names = form.control<ChoiceList>("List1");
  ASSERT_EQ(names->count(), 2);
  EXPECT_EQ(names->entryText(1), "KDB");
  EXPECT_EQ(form.control<ChoiceCombo>("Combo10")->shownText(), "1940");
  EXPECT_EQ(form.control<ChoiceCombo>("Combo11")->shownText(), "5");
  EXPECT_EQ(apBox->text(), "100");
  EXPECT_EQ(form.control<QLineEdit>("Text2")->text(), "200");
  EXPECT_FALSE(form.control<ChoiceCheck>("Check1")->isChecked());
  EXPECT_EQ(messages.take(), std::vector<Message>());

  test::replaceText(apBox, "160");
  test::click(form.control<QPushButton>("Command2"));

  EXPECT_EQ(messages.take(), std::vector<Message>());
  EXPECT_EQ(game.settings(), QByteArray(kFirstSettings).replace("AP=100", "AP=160"));
}

TEST_F(Restore, Check1ShowsTheRestoredStateAsTheNextStartDoes) {
  auto* fatigueOffBox = form.control<ChoiceCheck>("Check1");
  test::click(fatigueOffBox);
  ASSERT_NE(game.settings(), kFirstSettings);

  EXPECT_TRUE(test::restoreDefaults(restoreButton));

  EXPECT_EQ(game.settings(), kFirstSettings);
  EXPECT_FALSE(fatigueOffBox->isChecked());
  test::RecordedMessages nextMessages;
  Form1 nextStart(nextMessages);
  ASSERT_TRUE(test::startWindow(nextStart, nextMessages));
  EXPECT_FALSE(nextStart.control<ChoiceCheck>("Check1")->isChecked());
}

// How the restore is made to fail; run as an ordinary user, so that root's override of a
// read-only file does not hide the refusal.
struct Failure {
  const char* name;
  void (*prepare)(const ScratchGame& game);
};

void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

class RestoreFails : public Restore, public ::testing::WithParamInterface<Failure> {};

TEST_P(RestoreFails, ReportsAndKeepsTheSettings) {
  ASSERT_TRUE(form.context().profile().writeValue("SUBMARINE_AMMO3", "ForeTube00", "7", kSettings));
  const QByteArray changed = game.settings();
  test::shareWithOthers(game.root());
  // The change record, which the player writes too.
  ASSERT_TRUE(QDir().mkpath(ChangeRecord::folder()));
  test::shareWithOthers(ChangeRecord::folder());
  GetParam().prepare(game);

  const auto pressCommand1 = [&] {
    // A deleted backup is the copy's to report, without the look before it.
    const test::NoPainting noPainting;
    test::restoreDefaults(restoreButton);
    return messages.take() == std::vector<Message>{kRestoreFailed} ? 0 : 1;
  };

  // Shown before the fork: the child takes events but paints nothing.
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(test::runUnprivileged(pressCommand1), 0);
  EXPECT_EQ(game.settings(), changed);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RestoreFails,
    ::testing::Values(Failure{"BackupDeleted",
                              [](const ScratchGame& game) {
                                ASSERT_TRUE(QFile::remove(game.path("data/cfg/basic.baa")));
                              }},
                      Failure{"SettingsReadOnly",
                              [](const ScratchGame& game) {
                                ASSERT_TRUE(QFile::setPermissions(
                                    game.settingsPath(),
                                    QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brakvell
