// A game folder where players keep it, under Program Files (x86): the game, an old program
// that Windows virtualizes, reads the copies of its files in the user's VirtualStore, and the
// editor must read, write and back up those copies. A game folder elsewhere has no copies,
// whatever its mirrored VirtualStore path holds.
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/ChoiceWidgets.h"
#include "support/ExpectedMessages.h"
#include "support/ModalDialogs.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "support/StartedWindow.h"
#include "support/StartupWatch.h"
#include "support/UserInput.h"
#include "window/Form1.h"
#include "window/Program.h"
#include "windows/KnownFolder.h"

namespace brakvell {
namespace {

using test::Message;
using test::readBytes;
using test::writeBytes;

// As the program's paths are spelled, with `/`.
QString knownFolder(REFKNOWNFOLDERID id) {
  return QDir::fromNativeSeparators(test::knownFolder(id));
}

void setAttributes(const QString& path, DWORD attributes) {
  const QString native = QDir::toNativeSeparators(path);
  SetFileAttributesW(reinterpret_cast<const wchar_t*>(native.utf16()), attributes);
}

const QByteArray& demoSettings() {
  static const QByteArray bytes = readBytes(test::sourcePath("demo/game/data/cfg/basic.cfg"));
  return bytes;
}

// The demo's settings with another AP count of the first gun (110 in the demo's), which
// the gun page shows.
QByteArray withFirstGunAp(const QByteArray& count) {
  QByteArray bytes = demoSettings();
  const qsizetype at = bytes.indexOf("AP=110", bytes.indexOf("[AMMO_TYPE0]"));
  EXPECT_GT(at, 0);
  return bytes.replace(at, 6, "AP=" + count);
}

const QByteArray kSettingsCopy = withFirstGunAp("120");
const QByteArray kBackupCopy = withFirstGunAp("130");

enum class Copies { None, Settings, Both };

void PrintTo(Copies copies, std::ostream* out) {
  *out << (copies == Copies::None ? "none" : copies == Copies::Settings ? "settings" : "both");
}

// A game folder made from the demo's in `parent`, the working directory for the test's
// lifetime, with the copies of the case at its mirrored path in the user's VirtualStore
// (the folder data\cfg there in any case). Both are removed afterwards.
class GameWithCopies {
 public:
  GameWithCopies(const QString& parent, Copies copies)
      : dir_(parent + "/brakvell-test-XXXXXX"), previousDir_(QDir::currentPath()) {
    EXPECT_TRUE(dir_.isValid()) << parent.toStdString();
    root = dir_.path();
    copiesRoot = knownFolder(FOLDERID_LocalAppData) + "/VirtualStore" + root.mid(2);
    writeBytes(real("data/cfg/basic.cfg"), demoSettings());
    EXPECT_TRUE(QDir().mkpath(copy("data/cfg")));
    if (copies != Copies::None) writeBytes(copy("data/cfg/basic.cfg"), kSettingsCopy);
    if (copies == Copies::Both) writeBytes(copy("data/cfg/basic.baa"), kBackupCopy);
    QDir::setCurrent(root);
  }
  ~GameWithCopies() {
    QDir::setCurrent(previousDir_);
    for (const QString& file : realFiles()) setAttributes(real("data/cfg/" + file), 0);
    QDir(copiesRoot).removeRecursively();
  }
  GameWithCopies(const GameWithCopies&) = delete;
  GameWithCopies& operator=(const GameWithCopies&) = delete;

  QString real(const QString& relative) const { return root + "/" + relative; }
  QString copy(const QString& relative) const { return copiesRoot + "/" + relative; }
  QStringList realFiles() const { return filesIn(real("data/cfg")); }
  QStringList copiedFiles() const { return filesIn(copy("data/cfg")); }

  QString root;        // the game folder
  QString copiesRoot;  // its mirrored path in the VirtualStore

 private:
  static QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }

  QTemporaryDir dir_;
  QString previousDir_;
};

Message copiesMessage(const GameWithCopies& game) {
  return {
      "提示",
      "游戏目录位于受保护的文件夹中，游戏实际读取的是VirtualStore中的副本。修改器将修改副本：\n" +
          QDir::toNativeSeparators(game.copiesRoot) + "\n而不是游戏目录中的文件：\n" +
          QDir::toNativeSeparators(game.root)};
}

// A player's typical edits: a torpedo in a fore tube, a gun's AP count, the crew fatigue
// switched off. The gun's AP count as it was shown comes back.
QString editAsAPlayer(Form1& form) {
  test::chooseText(form.control<ChoiceCombo>("Combo1"), "VIIC");
  test::chooseByMouse(form.control<ChoiceCombo>("Combo2"), 1);
  test::chooseText(form.control<ChoiceCombo>("Combo3"), "第3鱼雷管");
  test::chooseText(form.control<ChoiceCombo>("Combo4"), "T V (g7es)");
  test::chooseText(form.control<ChoiceCombo>("Combo9"), "10.5cm SK C/32");
  auto* apCount = form.control<QLineEdit>("Text1");
  const QString shownAp = apCount->text();
  test::replaceText(apCount, "150");
  test::click(apCount);
  test::click(form.control<QPushButton>("Command2"));
  test::click(form.control<ChoiceCheck>("Check1"));
  EXPECT_TRUE(form.control<ChoiceCheck>("Check1")->isChecked());
  return shownAp;
}

// What the same edits make of `settings` in an ordinary game folder.
QByteArray editedAsAPlayer(const QByteArray& settings) {
  test::ScratchGame game(test::ScratchGame::Contents::Empty);
  game.setSettings(settings);
  test::RecordedMessages messages;
  Form1 form(messages);
  EXPECT_TRUE(test::startWindow(form, messages));
  editAsAPlayer(form);
  EXPECT_EQ(messages.take(), std::vector<Message>{});
  return game.settings();
}

// A game folder under Program Files (x86), with copies of its settings file (and its backup).
class ProtectedGameWithCopies : public ::testing::TestWithParam<Copies> {
 protected:
  void SetUp() override {
    // The game folder's own files as a player without administrator rights finds them.
    setAttributes(game.real("data/cfg/basic.cfg"), FILE_ATTRIBUTE_READONLY);
  }

  QByteArray backupCopy() const { return GetParam() == Copies::Both ? kBackupCopy : kSettingsCopy; }

  GameWithCopies game{knownFolder(FOLDERID_ProgramFilesX86), GetParam()};
  test::RecordedMessages messages;
};

TEST_P(ProtectedGameWithCopies, StartUpSaysOnceThatTheCopiesAreUsed) {
  test::ShownWindows shown;

  EXPECT_EQ(runProgram(messages), 0);

  EXPECT_EQ(shown.count(), 1);
  EXPECT_EQ(messages.take(), std::vector<Message>{copiesMessage(game)});
  EXPECT_EQ(readBytes(game.copy("data/cfg/basic.cfg")), kSettingsCopy);
  EXPECT_EQ(readBytes(game.copy("data/cfg/basic.baa")), backupCopy())
      << "the first backup beside the settings' copy";
  EXPECT_EQ(game.copiedFiles(), QStringList({"basic.baa", "basic.cfg"}));
  EXPECT_EQ(readBytes(game.real("data/cfg/basic.cfg")), demoSettings());
  EXPECT_EQ(game.realFiles(), QStringList{"basic.cfg"});
}

TEST_P(ProtectedGameWithCopies, TheEditsAndTheRestoreGoIntoTheCopy) {
  const QByteArray edited = editedAsAPlayer(kSettingsCopy);
  ASSERT_NE(edited, kSettingsCopy);
  Form1 form(messages);
  ASSERT_TRUE(test::startWindow(form, messages, {copiesMessage(game)}));

  EXPECT_EQ(editAsAPlayer(form), "120") << "the copy's count";

  EXPECT_EQ(messages.take(), std::vector<Message>{});
  EXPECT_EQ(readBytes(game.copy("data/cfg/basic.cfg")), edited);
  EXPECT_EQ(readBytes(game.real("data/cfg/basic.cfg")), demoSettings());

  EXPECT_TRUE(test::restoreDefaults(form.control<QPushButton>("Command1")));

  EXPECT_EQ(messages.take(), std::vector<Message>{});
  EXPECT_EQ(readBytes(game.copy("data/cfg/basic.cfg")), backupCopy());
  EXPECT_EQ(readBytes(game.copy("data/cfg/basic.baa")), backupCopy());
  EXPECT_EQ(game.copiedFiles(), QStringList({"basic.baa", "basic.cfg"}));
  EXPECT_EQ(readBytes(game.real("data/cfg/basic.cfg")), demoSettings());
  EXPECT_EQ(game.realFiles(), QStringList{"basic.cfg"});
}

// The game folder as the system resolves it, however the working directory spells it.
TEST_P(ProtectedGameWithCopies, AnotherSpellingOfTheGameFolderFindsTheSameCopies) {
  const QString native = QDir::toNativeSeparators(game.root);
  std::wstring shortName(MAX_PATH, L'\0');
  shortName.resize(GetShortPathNameW(reinterpret_cast<const wchar_t*>(native.utf16()),
                                     shortName.data(), MAX_PATH));
  ASSERT_FALSE(shortName.empty());
  for (const QString& spelled :
       {game.root.toLower(), native.toUpper(), QString::fromStdWString(shortName)}) {
    SCOPED_TRACE(spelled.toStdString());
    ASSERT_TRUE(QDir::setCurrent(spelled));
    Form1 form(messages);
    ASSERT_TRUE(test::startWindow(form, messages, {copiesMessage(game)}));
    EXPECT_TRUE(form.context().profile().usesCopy("./data/Cfg/basic.cfg"));
  }
  EXPECT_EQ(readBytes(game.real("data/cfg/basic.cfg")), demoSettings());
  EXPECT_EQ(game.realFiles(), QStringList{"basic.cfg"});
}

INSTANTIATE_TEST_SUITE_P(VirtualStore, ProtectedGameWithCopies,
                         ::testing::Values(Copies::Settings, Copies::Both), [](const auto& info) {
                           return std::string(info.param == Copies::Both ? "BothFiles"
                                                                         : "OnlySettings");
                         });

// The game reads a copy whatever its attributes, and so does the editor; the copy keeps them.
class HiddenCopy : public ::testing::TestWithParam<DWORD> {};

TEST_P(HiddenCopy, OfTheSettingsIsTheFileTheEditorEdits) {
  GameWithCopies game(knownFolder(FOLDERID_ProgramFilesX86), Copies::Settings);
  setAttributes(game.real("data/cfg/basic.cfg"), FILE_ATTRIBUTE_READONLY);
  const QString copy = QDir::toNativeSeparators(game.copy("data/cfg/basic.cfg"));
  setAttributes(copy, GetParam());
  ASSERT_EQ(GetFileAttributesW(reinterpret_cast<const wchar_t*>(copy.utf16())) & GetParam(),
            GetParam());
  const QByteArray edited = editedAsAPlayer(kSettingsCopy);
  test::RecordedMessages messages;
  Form1 form(messages);

  ASSERT_TRUE(test::startWindow(form, messages, {copiesMessage(game)}));
  EXPECT_EQ(readBytes(game.copy("data/cfg/basic.baa")), kSettingsCopy);
  EXPECT_EQ(editAsAPlayer(form), "120") << "the copy's count";

  EXPECT_EQ(messages.take(), std::vector<Message>{});
  EXPECT_EQ(readBytes(game.copy("data/cfg/basic.cfg")), edited);
  EXPECT_EQ(GetFileAttributesW(reinterpret_cast<const wchar_t*>(copy.utf16())) & GetParam(),
            GetParam());
  EXPECT_EQ(game.copiedFiles(), QStringList({"basic.baa", "basic.cfg"}));
  EXPECT_EQ(readBytes(game.real("data/cfg/basic.cfg")), demoSettings());
  EXPECT_EQ(game.realFiles(), QStringList{"basic.cfg"});
}

INSTANTIATE_TEST_SUITE_P(VirtualStore, HiddenCopy,
                         ::testing::Values(DWORD(FILE_ATTRIBUTE_HIDDEN),
                                           DWORD(FILE_ATTRIBUTE_SYSTEM),
                                           DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)),
                         [](const auto& info) {
                           return std::string(info.param == FILE_ATTRIBUTE_HIDDEN ? "Hidden"
                                              : info.param == FILE_ATTRIBUTE_SYSTEM
                                                  ? "System"
                                                  : "HiddenSystem");
                         });

// Without copies the game folder's files are the game's, as they are everywhere else.
void expectTheGameFolderUsed(GameWithCopies& game) {
  const QByteArray copiedSettings = readBytes(game.copy("data/cfg/basic.cfg"));
  const QByteArray copiedBackup = readBytes(game.copy("data/cfg/basic.baa"));
  const QStringList copied = game.copiedFiles();
  const QByteArray edited = editedAsAPlayer(demoSettings());
  test::RecordedMessages messages;
  Form1 form(messages);

  ASSERT_TRUE(test::startWindow(form, messages));
  EXPECT_EQ(readBytes(game.real("data/cfg/basic.baa")), demoSettings());

  EXPECT_EQ(editAsAPlayer(form), "110") << "the game folder's count";
  EXPECT_EQ(readBytes(game.real("data/cfg/basic.cfg")), edited);
  EXPECT_TRUE(test::restoreDefaults(form.control<QPushButton>("Command1")));

  EXPECT_EQ(messages.take(), std::vector<Message>{});
  EXPECT_EQ(readBytes(game.real("data/cfg/basic.cfg")), demoSettings());
  EXPECT_EQ(game.realFiles(), QStringList({"basic.baa", "basic.cfg"}));
  EXPECT_EQ(game.copiedFiles(), copied);
  EXPECT_EQ(readBytes(game.copy("data/cfg/basic.cfg")), copiedSettings);
  EXPECT_EQ(readBytes(game.copy("data/cfg/basic.baa")), copiedBackup);
}

TEST(VirtualStore, AProtectedGameFolderWithoutCopiesIsUsedItself) {
  GameWithCopies game(knownFolder(FOLDERID_ProgramFilesX86), Copies::None);
  expectTheGameFolderUsed(game);
}

TEST(VirtualStore, AMirroredPathOfAnUnprotectedGameFolderHoldsNoCopies) {
  GameWithCopies game(QDir::tempPath(), Copies::Both);
  ASSERT_EQ(game.copiedFiles(), QStringList({"basic.baa", "basic.cfg"}));
  expectTheGameFolderUsed(game);
}

// Where the player lacks the rights, a write to the game folder is refused as ever.
TEST(VirtualStore, WithoutACopyARefusedWriteShowsTheHint) {
  GameWithCopies game(knownFolder(FOLDERID_ProgramFilesX86), Copies::None);
  setAttributes(game.real("data/cfg/basic.cfg"), FILE_ATTRIBUTE_READONLY);
  writeBytes(game.real("data/cfg/basic.baa"), demoSettings());
  test::RecordedMessages messages;
  Form1 form(messages);
  ASSERT_TRUE(test::startWindow(form, messages));

  test::click(form.control<ChoiceCheck>("Check1"));

  EXPECT_EQ(messages.take(),
            std::vector<Message>{test::writeFailure(test::settingsInMessages(), true)});
  EXPECT_EQ(readBytes(game.real("data/cfg/basic.cfg")), demoSettings());
  EXPECT_EQ(game.copiedFiles(), QStringList{});
}

}  // namespace
}  // namespace brakvell
