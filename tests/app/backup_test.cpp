// Command1 "恢复默认设置": the settings backup copied back over the settings file.
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "app/Form1.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::Message;
using test::readBytes;
using test::ScratchGame;
using test::toCrlf;

const QString kSettings = QStringLiteral("./data/Cfg/basic.cfg");
const Message kRestoreFailed{
    QStringLiteral("出错"),
    QStringLiteral("恢复失败：无法用basic.baa恢复Basic.cfg文件,设置未改变")};

const QByteArray kFirstSettings = toCrlf(
    "[SUBMARINE_AMMO3]\nForeTube1=2\n\n[FATIGUE_COEF]\nRegularFactor00=0.01\n"
    "SpecificFactor60=-0.1\n");

// A started window on a game folder whose backup holds kFirstSettings.
class Restore : public ::testing::Test {
 protected:
  Restore() {
    game.setSettings(kFirstSettings);
    EXPECT_TRUE(form.startUp());
    EXPECT_EQ(readBytes(game.path("data/cfg/basic.baa")), kFirstSettings);
  }

  ScratchGame game{ScratchGame::Contents::Empty};
  test::RecordedMessages messages;
  Form1 form{messages};
  QPushButton* command1 = form.control<QPushButton>("Command1");
};

TEST_F(Restore, LaterReactionsReadTheRestoredValue) {
  ASSERT_TRUE(form.WriteINI("SUBMARINE_AMMO3", "ForeTube1", "7", kSettings));
  ASSERT_EQ(form.GetINI("SUBMARINE_AMMO3", "ForeTube1", kSettings), "7");

  test::click(command1);

  EXPECT_EQ(form.GetINI("SUBMARINE_AMMO3", "ForeTube1", kSettings), "2");
  EXPECT_EQ(game.settings(), kFirstSettings);
}

TEST_F(Restore, ChangesNoControl) {
  auto* check1 = form.control<ChoiceCheck>("Check1");
  test::click(check1);
  ASSERT_NE(game.settings(), kFirstSettings);

  test::click(command1);

  EXPECT_EQ(game.settings(), kFirstSettings);
  EXPECT_TRUE(check1->isChecked());
}

TEST_F(Restore, WithoutBackupReportsAndKeepsTheSettings) {
  ASSERT_TRUE(form.WriteINI("SUBMARINE_AMMO3", "ForeTube1", "7", kSettings));
  const QByteArray changed = game.settings();
  ASSERT_TRUE(QFile::remove(game.path("data/cfg/basic.baa")));

  test::click(command1);

  EXPECT_EQ(messages.take(), std::vector<Message>{kRestoreFailed});
  EXPECT_EQ(game.settings(), changed);
}

}  // namespace
}  // namespace brakvell
