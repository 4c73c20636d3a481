// Start-up on a Windows file system: a settings backup with attributes of its own is the
// backup all the same, and is never copied over.
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

#include <windows.h>

#include "support/ExpectedMessages.h"
#include "support/ModalDialogs.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "support/StartedWindow.h"
#include "support/StartupWatch.h"
#include "support/UserInput.h"
#include "window/Form1.h"
#include "window/Program.h"

namespace brakvell {
namespace {

using test::Message;
using test::readBytes;
using test::ScratchGame;

// Fatigue as the game ships it: start-up writes nothing to either file.
const QByteArray kFirstSettings = "[FATIGUE_COEF]\r\nSpecificFactor60=-0.1\r\nBadWeather0=0.02\r\n";
const QByteArray kChangedSettings =
    "[FATIGUE_COEF]\r\nSpecificFactor60=-0.1\r\nBadWeather0=0.05\r\n";

const wchar_t* native(const QString& path) {
  static QString held;
  held = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  return reinterpret_cast<const wchar_t*>(held.utf16());
}

DWORD attributesOf(const QString& path) { return GetFileAttributesW(native(path)); }

constexpr DWORD kDeciding = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY;

struct BackupAttributes {
  const char* name;
  DWORD attributes;
};

void PrintTo(const BackupAttributes& c, std::ostream* out) { *out << c.name; }

// An older basic.baa beside a changed basic.cfg, the backup with the attributes of the case.
class BackupWithAttributes : public ::testing::TestWithParam<BackupAttributes> {
 protected:
  void SetUp() override {
    game.setSettings(kChangedSettings);
    test::writeBytes(backup, kFirstSettings);
    ASSERT_TRUE(SetFileAttributesW(native(backup), GetParam().attributes));
    ASSERT_EQ(attributesOf(backup) & kDeciding, GetParam().attributes)
        << "the file system keeps them";
  }
  void TearDown() override { SetFileAttributesW(native(backup), FILE_ATTRIBUTE_NORMAL); }

  ScratchGame game{ScratchGame::Contents::Empty};
  const QString backup = game.path("data/cfg/basic.baa");
};

TEST_P(BackupWithAttributes, SurvivesStartUpUntouched) {
  test::RecordedMessages messages;
  test::ShownWindows shown;

  EXPECT_EQ(runProgram(messages), 0);

  EXPECT_EQ(shown.count(), 1);
  EXPECT_EQ(messages.take(), std::vector<Message>{});
  EXPECT_EQ(readBytes(backup), kFirstSettings);
  EXPECT_EQ(attributesOf(backup) & kDeciding, GetParam().attributes);
  EXPECT_EQ(game.settings(), kChangedSettings);
  EXPECT_EQ(QDir(game.path("data/cfg")).entryList(QDir::Files | QDir::Hidden | QDir::System),
            QStringList({"basic.baa", "basic.cfg"}))
      << "no temporary file left behind";
}

TEST_P(BackupWithAttributes, IsWhatCommand1Restores) {
  test::RecordedMessages messages;
  Form1 form(messages);
  QStringList replaced;
  form.context().profile().setReplaceObserver(
      [&](const QString& path) { replaced.append(QFileInfo(path).fileName()); });
  ASSERT_TRUE(test::startWindow(form, messages));
  EXPECT_EQ(replaced, QStringList{}) << "start-up copies nothing";

  EXPECT_TRUE(test::restoreDefaults(form.control<QPushButton>("Command1")));

  EXPECT_EQ(replaced, QStringList{"basic.cfg"});
  EXPECT_EQ(game.settings(), kFirstSettings);
  EXPECT_EQ(attributesOf(game.settingsPath()) & kDeciding, 0u) << "the settings file's own";
  EXPECT_EQ(readBytes(backup), kFirstSettings);
  EXPECT_EQ(attributesOf(backup) & kDeciding, GetParam().attributes);
  EXPECT_EQ(messages.take(), std::vector<Message>{});
}

INSTANTIATE_TEST_SUITE_P(
    Attributes, BackupWithAttributes,
    ::testing::Values(
        BackupAttributes{"Hidden", FILE_ATTRIBUTE_HIDDEN},
        BackupAttributes{"System", FILE_ATTRIBUTE_SYSTEM},
        BackupAttributes{"ReadOnly", FILE_ATTRIBUTE_READONLY},
        BackupAttributes{"HiddenSystem", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
        BackupAttributes{"HiddenReadOnly", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY},
        BackupAttributes{"All", kDeciding}),
    [](const auto& info) { return std::string(info.param.name); });

// A hidden folder of the backup's name is no backup: start-up ends as for any folder there.
TEST(WindowsStartup, AHiddenFolderNamedLikeTheBackupEndsStartUp) {
  ScratchGame game{ScratchGame::Contents::Empty};
  game.setSettings(kChangedSettings);
  const QString folder = game.path("data/cfg/basic.baa");
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(SetFileAttributesW(native(folder), FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN));
  test::RecordedMessages messages;
  test::ShownWindows shown;

  EXPECT_EQ(runProgram(messages), 1);

  EXPECT_EQ(messages.take(), std::vector<Message>{test::kNoGameFolder});
  EXPECT_EQ(shown.count(), 0);
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(game.settings(), kChangedSettings);
  SetFileAttributesW(native(folder), FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace
}  // namespace brakvell
