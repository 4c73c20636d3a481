// A settings file far larger than any the game has (a sparse one, which takes no disk and
// which no test reads whole): the program takes the way of a settings file it cannot read.
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "support/ExpectedMessages.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "support/StartedWindow.h"
#include "support/StartupWatch.h"
#include "support/UserInput.h"
#include "window/Form1.h"
#include "window/Program.h"

namespace brakvell {
namespace {

using test::firstBytes;
using test::growSparse;
using test::Message;
using test::ScratchGame;

const Message kNotFound = test::kNoGameFolder;

const QByteArray kSettings = "[FATIGUE_COEF]\r\nSpecificFactor60=-0.2\r\n";

class HugeSettings : public ::testing::TestWithParam<qint64> {
 protected:
  HugeSettings() {
    game.setSettings(kSettings);
    growSparse(game.settingsPath(), GetParam());
  }
  // The file as it was made: its size, and the fatigue value at its start.
  void expectUnchanged() const {
    EXPECT_EQ(QFileInfo(game.settingsPath()).size(), GetParam());
    EXPECT_EQ(firstBytes(game.settingsPath(), kSettings.size()), kSettings);
  }
  ScratchGame game{ScratchGame::Contents::Empty};
  test::RecordedMessages messages;
};

// Without a backup, the backup cannot be made of it: the start-up's message and its end.
TEST_P(HugeSettings, EndsTheStartUpWithItsMessageWithoutABackup) {
  test::ShownWindows shown;

  EXPECT_EQ(runProgram(messages), 1);

  EXPECT_EQ(messages.take(), std::vector<Message>{kNotFound});
  EXPECT_EQ(shown.count(), 0);
  EXPECT_FALSE(QFileInfo::exists(game.path("data/cfg/basic.baa")));
  expectUnchanged();
}

// Beside a backup it starts as beside any settings file it cannot read: nothing is read
// from it, and a write to it fails with the write's message.
TEST_P(HugeSettings, ReadsAsEmptyAndRefusesWritesBesideABackup) {
  test::writeBytes(game.path("data/cfg/basic.baa"), kSettings);
  Form1 form(messages);

  ASSERT_TRUE(test::startWindow(form, messages, {}));
  ChoiceCheck* fatigueOff = form.control<ChoiceCheck>("Check1");
  EXPECT_FALSE(fatigueOff->isChecked()) << "no value was read, so none was written";
  expectUnchanged();

  test::click(fatigueOff);

  EXPECT_EQ(messages.take(), std::vector<Message>{test::writeFailure(test::settingsInMessages())});
  expectUnchanged();
  EXPECT_EQ(test::readBytes(game.path("data/cfg/basic.baa")), kSettings);
}

INSTANTIATE_TEST_SUITE_P(Sparse, HugeSettings,
                         ::testing::Values(qint64(65) << 20, qint64(100) << 30),
                         [](const auto& info) {
                           return info.param == qint64(65) << 20 ? "65MB" : "100GB";
                         });

}  // namespace
}  // namespace brakvell
