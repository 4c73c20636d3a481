// The profile layer on a Windows file system: paths spelled with "\" in any letter case,
// read-only, hidden and system files, and the messages of writes that fail.
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <windows.h>

#include "profile/ProfileStore.h"
#include "support/ExpectedMessages.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "window/Form1.h"

namespace brakvell {
namespace {

using test::Message;
using test::readBytes;
using test::ScratchGame;

const QByteArray kSettings = "[GAME]\r\nDifficulty=50\r\n;鱼雷\r\n";

const wchar_t* native(const QString& path) {
  static QString held;
  held = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  return reinterpret_cast<const wchar_t*>(held.utf16());
}

DWORD attributesOf(const QString& path) { return GetFileAttributesW(native(path)); }

void setAttributes(const QString& path, DWORD attributes) {
  ASSERT_TRUE(SetFileAttributesW(native(path), attributes)) << path.toStdString();
  ASSERT_EQ(attributesOf(path) & attributes, attributes) << "the file system keeps them";
}

class WindowsFiles : public ::testing::Test {
 protected:
  void SetUp() override { game.setSettings(kSettings); }
  void TearDown() override { SetFileAttributesW(native(game.settingsPath()), 0); }
  QStringList cfgFolder() const {
    return QDir(game.path("data/cfg")).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }
  ScratchGame game{ScratchGame::Contents::Empty};
  ProfileStore store;
};

TEST_F(WindowsFiles, EverySpellingReachesTheOneFile) {
  const QString absolute = QDir::toNativeSeparators(game.settingsPath());
  const QString spellings[] = {
      ".\\data\\cfg\\basic.cfg", "./data/Cfg/basic.cfg", ".\\DATA/cfg\\BASIC.CFG",
      "data\\CFG\\Basic.Cfg",    absolute.toUpper(),     QString(absolute).replace('\\', '/'),
  };
  int value = 60;
  for (const QString& spelled : spellings) {
    SCOPED_TRACE(spelled.toStdString());
    EXPECT_EQ(store.readValue("game", "DIFFICULTY", spelled), QString::number(value - 10));
    EXPECT_TRUE(store.writeValue("GAME", "Difficulty", QString::number(value), spelled));
    EXPECT_EQ(readBytes(game.settingsPath()),
              "[GAME]\r\nDifficulty=" + QByteArray::number(value) + "\r\n;鱼雷\r\n");
    EXPECT_EQ(cfgFolder(), QStringList{"basic.cfg"}) << "no second file, no file left behind";
    value += 10;
  }
}

TEST_F(WindowsFiles, SpellingsOfOneFileShareOneEditInAReaction) {
  store.beginReaction();
  store.writeValue("GAME", "Difficulty", "70", ".\\DATA\\CFG\\BASIC.CFG");
  EXPECT_EQ(store.readValue("GAME", "Difficulty", "./data/cfg/basic.cfg"), "70");
  store.writeValue("GAME", "Version", "2", "./Data/Cfg/basic.cfg");
  EXPECT_TRUE(store.endReaction().empty());
  EXPECT_EQ(readBytes(game.settingsPath()), "[GAME]\r\nDifficulty=70\r\nVersion=2\r\n;鱼雷\r\n");
}

// WritePrivateProfileString rewrites a hidden or system file in place; the replacement
// that stands for it must leave the file as hidden as it was.
TEST_F(WindowsFiles, AReplacedFileKeepsItsAttributes) {
  const struct {
    const char* name;
    DWORD attributes;
  } cases[] = {
      {"hidden", FILE_ATTRIBUTE_HIDDEN},
      {"system", FILE_ATTRIBUTE_SYSTEM},
      {"hidden_system", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
  };
  int value = 60;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setAttributes(game.settingsPath(), c.attributes);
    const QString spelled = ".\\data\\cfg\\basic.cfg";
    EXPECT_TRUE(store.writeValue("GAME", "Difficulty", QString::number(value), spelled));
    EXPECT_EQ(readBytes(game.settingsPath()),
              "[GAME]\r\nDifficulty=" + QByteArray::number(value) + "\r\n;鱼雷\r\n");
    const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY;
    EXPECT_EQ(attributesOf(game.settingsPath()) & kept, c.attributes);
    EXPECT_EQ(cfgFolder(), QStringList{"basic.cfg"});
    value += 10;
  }
}

// A plain file is neither hidden nor system; any file exists, whatever its attributes.
TEST_F(WindowsFiles, AFileExistsWhateverItsAttributes) {
  const struct {
    const char* name;
    DWORD attributes;
    bool plain;
  } cases[] = {
      {"none", 0, true},
      {"read_only", FILE_ATTRIBUTE_READONLY, true},
      {"hidden", FILE_ATTRIBUTE_HIDDEN, false},
      {"system", FILE_ATTRIBUTE_SYSTEM, false},
      {"all", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetFileAttributesW(native(game.settingsPath()), 0);
    setAttributes(game.settingsPath(), c.attributes);
    for (const QString spelled : {".\\data\\cfg\\basic.cfg", "./DATA/Cfg/BASIC.CFG"}) {
      EXPECT_TRUE(store.fileExists(spelled)) << spelled.toStdString();
      EXPECT_EQ(store.isPlainFile(spelled), c.plain) << spelled.toStdString();
    }
  }
  ASSERT_TRUE(QDir().mkpath(game.path("data/cfg/hidden.baa")));
  setAttributes(game.path("data/cfg/hidden.baa"), FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN);
  for (const char* notAFile :
       {".\\data\\cfg\\hidden.baa", ".\\data\\cfg", ".\\data\\cfg\\basic.baa", ""}) {
    EXPECT_FALSE(store.fileExists(notAFile)) << notAFile;
    EXPECT_FALSE(store.isPlainFile(notAFile)) << notAFile;
  }
}

TEST_F(WindowsFiles, AReadOnlyFileIsReadButNotWritten) {
  setAttributes(game.settingsPath(), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(store.readValue("GAME", "Difficulty", ".\\data\\cfg\\basic.cfg"), "50");
  EXPECT_FALSE(store.writeValue("GAME", "Difficulty", "70", ".\\data\\cfg\\basic.cfg"));
  const std::vector<WriteFailure> failures = store.takeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_TRUE(failures.front().permissionDenied) << failures.front().reason.toStdString();
  EXPECT_EQ(readBytes(game.settingsPath()), kSettings);
  EXPECT_EQ(attributesOf(game.settingsPath()) & FILE_ATTRIBUTE_READONLY,
            DWORD(FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(cfgFolder(), QStringList{"basic.cfg"}) << "no temporary file left behind";
}

// A device is no profile file: refused before a byte is read (the console would wait for
// a key), and never written.
TEST_F(WindowsFiles, ADeviceIsNoProfileFile) {
  for (const QString device : {"NUL", "CON", ".\\data\\cfg\\nul"}) {
    SCOPED_TRACE(device.toStdString());
    EXPECT_NE(store.whyUnreadable(device), "");
    EXPECT_EQ(store.readValue("GAME", "Difficulty", device), "");
    EXPECT_FALSE(store.writeValue("GAME", "Difficulty", "70", device));
    EXPECT_EQ(store.takeFailures().size(), 1u);
  }
  EXPECT_EQ(readBytes(game.settingsPath()), kSettings);
}

// The window's one message for a failed write: with the hint where the file refused.
TEST_F(WindowsFiles, AFailedWriteShowsItsMessageWithTheHintWhereItWasRefused) {
  const struct {
    const char* name;
    QString file;
    void (*fault)(const ScratchGame&);
    bool hint;
  } cases[] = {
      {"read_only_file", ".\\data\\cfg\\basic.cfg",
       [](const ScratchGame& g) { setAttributes(g.settingsPath(), FILE_ATTRIBUTE_READONLY); },
       true},
      {"read_only_hidden_file", ".\\data\\cfg\\basic.cfg",
       [](const ScratchGame& g) {
         setAttributes(g.settingsPath(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
       },
       true},
      {"folder_in_the_way", ".\\data\\cfg\\blocked.cfg",
       [](const ScratchGame& g) { ASSERT_TRUE(QDir().mkpath(g.path("data/cfg/blocked.cfg"))); },
       false},
      {"missing_folder", ".\\data\\gone\\basic.cfg", [](const ScratchGame&) {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchGame scratch{ScratchGame::Contents::Empty};
    scratch.setSettings(kSettings);
    c.fault(scratch);
    test::RecordedMessages messages;
    Form1 form{messages};

    form.context().react(
        [&] { form.context().profile().writeValue("GAME", "Difficulty", "70", c.file); });

    EXPECT_EQ(messages.take(),
              std::vector<Message>{test::writeFailure(test::shownPath(c.file), c.hint)});
    EXPECT_EQ(scratch.settings(), kSettings);
    SetFileAttributesW(native(scratch.settingsPath()), 0);
  }
}

}  // namespace
}  // namespace brakvell
