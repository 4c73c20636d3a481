// The start-up sequence on scratch game folders: fatigue state, instruction texts,
// settings backup, and the two ways it ends the program.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "support/ExpectedMessages.h"
#include "support/ModalDialogs.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "support/StartedWindow.h"
#include "support/StartupWatch.h"
#include "support/Unprivileged.h"
#include "support/UserInput.h"
#include "support/WindowTest.h"
#include "window/Form1.h"
#include "window/Program.h"

namespace brakvell {
namespace {

using test::Message;
using test::readBytes;
using test::ScratchGame;
using test::toCrlf;

const Message kNotFound = test::kNoGameFolder;

// A small settings file; `factor60` null leaves the SpecificFactor60 line out.
QByteArray settings(const char* factor60, bool fatigueOff = false) {
  QByteArray bytes = "; demo settings\n[GENERAL]\nRegularFactor00=0.7\n\n[FATIGUE_COEF]\n";
  bytes += fatigueOff ? "RegularFactor00=0.00\nSpecificFactor01=0.00\n"
                      : "RegularFactor00=0.01\nSpecificFactor01=0.02\n";
  if (factor60) bytes += QByteArray("SpecificFactor60=") + factor60 + "\n";
  bytes += fatigueOff ? "BadWeather0=0.00\n" : "BadWeather0=0.02\n";
  return toCrlf(bytes);
}

// What the fatigue-off table makes of settings(): every present key rewritten.
const QByteArray kSwitchedOff = settings("-5", true);

const QByteArray kOldBackup = toCrlf("[FATIGUE_COEF]\nSpecificFactor60=-0.1\n");

// Every file below the game folder, with its bytes.
QMap<QString, QByteArray> filesOf(const ScratchGame& game) {
  QMap<QString, QByteArray> files;
  QDirIterator it(game.root(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files.insert(QDir(game.root()).relativeFilePath(path),
                 it.fileInfo().isDir() ? QByteArray("<folder>") : readBytes(path));
  }
  return files;
}

struct FatigueCase {
  const char* name;
  const char* factor60;  // null: no SpecificFactor60 line
  bool fatigueOff;       // the file already holds the fatigue-off values
  bool checked;          // Check1 afterwards; checked means the off table was written
};

void PrintTo(const FatigueCase& c, std::ostream* out) { *out << c.name; }

class StartupFatigue : public ::testing::TestWithParam<FatigueCase> {};

TEST_P(StartupFatigue, SetsCheck1AndLeavesAnExistingBackupAlone) {
  const FatigueCase& c = GetParam();
  ScratchGame game(ScratchGame::Contents::Empty);
  game.setSettings(settings(c.factor60, c.fatigueOff));
  test::writeBytes(game.path("data/cfg/basic.baa"), kOldBackup);
  test::RecordedMessages messages;
  Form1 form(messages);
  int replacements = 0;
  form.context().profile().setReplaceObserver([&](const QString&) { ++replacements; });

  ASSERT_TRUE(test::startWindow(form, messages));

  EXPECT_EQ(form.control<ChoiceCheck>("Check1")->isChecked(), c.checked);
  EXPECT_EQ(game.settings(), c.checked ? kSwitchedOff : settings(c.factor60, c.fatigueOff));
  if (!c.checked) {
    EXPECT_EQ(replacements, 0);
  }
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.baa")), kOldBackup);
}

INSTANTIATE_TEST_SUITE_P(SpecificFactor60, StartupFatigue,
                         ::testing::Values(FatigueCase{"Minus0_1", "-0.1", false, false},
                                           FatigueCase{"Minus0_10", "-0.10", false, false},
                                           FatigueCase{"MinusPoint1", "-.1", false, false},
                                           FatigueCase{"Exponent", "-1e-1", false, false},
                                           FatigueCase{"Missing", nullptr, false, false},
                                           FatigueCase{"Empty", "", false, false},
                                           FatigueCase{"Letters", "abc", false, false},
                                           FatigueCase{"WithComment", "-0.1;", false, false},
                                           FatigueCase{"Minus5AlreadyOff", "-5", true, true},
                                           FatigueCase{"Minus0_2", "-0.2", false, true},
                                           FatigueCase{"Zero", "0", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, PutsTheInstructionTextsOnPage3) {
  ScratchGame game(ScratchGame::Contents::Empty);
  game.setSettings(settings("-0.1"));
  test::RecordedMessages messages;
  Form1 form(messages);

  ASSERT_TRUE(test::startWindow(form, messages));

  EXPECT_EQ(form.control<QLabel>("Label9")->text(),
            QStringLiteral("这次制作的修改器是基于修改Basic.cfg文件，使用前请备份你的Basic.cfg文"
                           "件。文件所在位置为游戏目录下Data/cfg/文件夹内。"));
  EXPECT_EQ(form.control<QLabel>("Label10")->text(),
            QStringLiteral("修改前请关闭游戏。将修改器放入游戏目录"
                           "\uFF0E"  // the full-width full stop, not 。
                           "修改后的潜艇，直接在生涯模式中有效。无需再修改存档。"));
  EXPECT_EQ(form.control<QLabel>("Label11")->text(),
            QStringLiteral("请随时关注我们的网站，如果你有好的意见，你发现问题请给我留言。谢谢！"));
}

// The first backup is the file as the player had it, hand-tuned fatigue values included;
// the fatigue step writes over them only afterwards, and Command1 brings them back.
TEST(Startup, FirstStartBacksUpTheFileBeforeTheFatigueStepWrites) {
  ScratchGame game(ScratchGame::Contents::Empty);
  const QByteArray handTuned = settings("-0.3");
  game.setSettings(handTuned);
  test::RecordedMessages messages;
  Form1 form(messages);

  ASSERT_TRUE(test::startWindow(form, messages));

  EXPECT_TRUE(form.control<ChoiceCheck>("Check1")->isChecked());
  EXPECT_EQ(game.settings(), kSwitchedOff);
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.baa")), handTuned);

  EXPECT_TRUE(test::restoreDefaults(form.control<QPushButton>("Command1")));

  EXPECT_EQ(game.settings(), handTuned);
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.baa")), handTuned);
}

TEST(Startup, ShowsTheWindowOnPage0) {
  ScratchGame game(ScratchGame::Contents::Empty);
  game.setSettings(settings("-0.1"));
  test::RecordedMessages messages;
  test::ShownWindows shown;

  EXPECT_EQ(runProgram(messages), 0);

  EXPECT_EQ(shown.count(), 1);
  EXPECT_EQ(shown.pageWhenShown(), 0);
}

// Both ways out: the message, exit status 1, no window, and no file written.
TEST(Startup, EndsWithTheMessageWithoutSettingsFile) {
  ScratchGame game(ScratchGame::Contents::Empty);
  test::RecordedMessages messages;
  test::ShownWindows shown;

  EXPECT_EQ(runProgram(messages), 1);

  EXPECT_EQ(messages.take(), std::vector<Message>{kNotFound});
  EXPECT_EQ(shown.count(), 0);
  EXPECT_TRUE(filesOf(game).isEmpty()) << filesOf(game).keys().join(", ").toStdString();
}

// With no backup, nothing is written either: a hand-tuned fatigue value stays as it was.
class BackupInTheWay : public ::testing::TestWithParam<const char*> {};

TEST_P(BackupInTheWay, EndsWithTheMessageAndWritesNothing) {
  ScratchGame game(ScratchGame::Contents::Empty);
  game.setSettings(settings(GetParam()));
  ASSERT_TRUE(QDir().mkpath(game.path("data/cfg/basic.baa")));
  const auto before = filesOf(game);
  test::RecordedMessages messages;
  test::ShownWindows shown;

  EXPECT_EQ(runProgram(messages), 1);

  EXPECT_EQ(messages.take(), std::vector<Message>{kNotFound});
  EXPECT_EQ(shown.count(), 0);
  EXPECT_EQ(filesOf(game), before);
}

INSTANTIATE_TEST_SUITE_P(SpecificFactor60, BackupInTheWay, ::testing::Values("-0.1", "-0.3"),
                         [](const auto& info) {
                           return std::string(info.param == std::string_view("-0.1") ? "FatigueOn"
                                                                                     : "HandTuned");
                         });

// A read-only folder: Windows ignores the attribute on folders.
#ifndef Q_OS_WIN
// As an ordinary user, for whom the read-only folder really refuses the backup.
TEST(Startup, EndsWithTheMessageWhenTheBackupCannotBeWritten) {
  ScratchGame game(ScratchGame::Contents::Empty);
  game.setSettings(settings("-0.1"));
  test::shareWithOthers(game.root());
  const QString folder = game.path("data/cfg");
  ASSERT_TRUE(QFile::setPermissions(
      folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));

  // The start-up itself, not runProgram: a window shown in the child could not paint.
  EXPECT_EQ(test::runUnprivileged([] {
              test::RecordedMessages messages;
              Form1 form(messages);
              const bool ended = !form.startUp();
              return ended && messages.take() == std::vector<Message>{kNotFound} ? 0 : 1;
            }),
            0);
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(filesOf(game).keys(), QStringList({"data", "data/cfg", "data/cfg/basic.cfg"}));
  EXPECT_EQ(game.settings(), settings("-0.1"));
}
#endif

// The tests' own start: a message it was not told of fails the test, as one it was told of
// that does not come; the messages it was told of pass.
TEST(StartWindow, FailsOnAStartUpMessageNotDeclared) {
  test::ScratchWindow window(ScratchGame::Contents::Empty);  // no settings file
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(test::startWindow(window)), "the start-up's messages");
}

TEST(StartWindow, FailsOnADeclaredMessageThatDoesNotCome) {
  test::ScratchWindow window;
  EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(test::startWindow(window, {test::kNoGameFolder})),
                          "the start-up's messages");
}

TEST(StartWindow, PassesOnTheDeclaredMessages) {
  test::ScratchWindow window(ScratchGame::Contents::Empty);
  EXPECT_FALSE(test::startWindow(window, {test::kNoGameFolder}));
}

}  // namespace
}  // namespace brakvell
