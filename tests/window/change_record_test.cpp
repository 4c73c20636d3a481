// The player's own changes kept apart from the game's files: the record of every value the
// editor writes to basic.cfg, the look before 恢复默认设置, the word at start when another
// program replaced the settings, and 我的修改 with 重新应用, 导出…, 导入… and 清除记录, all
// driven as a player does and read as a screen reader reads the dialogs.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "app/ChangeRecord.h"
#include "app/ChoiceWidgets.h"
#include "app/Language.h"
#include "career/DocumentsFolder.h"
#include "profile/ProfileText.h"
#include "support/ExpectedMessages.h"
#include "support/LanguageScope.h"
#include "support/ModalDialogs.h"
#include "support/StartedWindow.h"
#include "support/UserInput.h"
#include "support/WindowTest.h"
#include "window/MyChanges.h"

namespace brakvell {
namespace {

using test::Message;
using test::readBytes;
using test::toCrlf;

// A class section with one period, and fatigue on: the start-up writes nothing.
const QByteArray kFirstSettings = toCrlf(
    "[GENERAL]\nVersion=1\n\n[SUBMARINE_AMMO3]\n; VIIC\nYear0=1939\nForeTubes=2\n"
    "ForeResIntern=1\nForeResExtra=1\nForeTube00=2\nForeTube01=2\nForeResIntern00=2\n"
    "ForeResExtra00=2\n\n[FATIGUE_COEF]\nSpecificFactor60=-0.1\n");
// The same after the player's two edits: tube 1 to T V (6), tube 2 to T III (3).
const QByteArray kEdited = toCrlf(
    "[GENERAL]\nVersion=1\n\n[SUBMARINE_AMMO3]\n; VIIC\nYear0=1939\nForeTubes=2\n"
    "ForeResIntern=1\nForeResExtra=1\nForeTube00=6\nForeTube01=3\nForeResIntern00=2\n"
    "ForeResExtra00=2\n\n[FATIGUE_COEF]\nSpecificFactor60=-0.1\n");
// A mod's file put over it: other bytes everywhere, the two tubes back at 1 and 2.
const QByteArray kModded =
    "; a mod's basic.cfg\n[GENERAL]\nVersion=2\n[SUBMARINE_AMMO3]\nYear0=1939\nForeTubes=2\n"
    "ForeResIntern=1\nForeResExtra=1\nForeTube00 = 1\nForeTube01=2\nForeResIntern00=2\n"
    "ForeResExtra00=2\n[FATIGUE_COEF]\nSpecificFactor60=-0.1\n";
// That file with the player's two values applied again.
const QByteArray kModdedReapplied =
    "; a mod's basic.cfg\n[GENERAL]\nVersion=2\n[SUBMARINE_AMMO3]\nYear0=1939\nForeTubes=2\n"
    "ForeResIntern=1\nForeResExtra=1\nForeTube00=6\nForeTube01=3\nForeResIntern00=2\n"
    "ForeResExtra00=2\n[FATIGUE_COEF]\nSpecificFactor60=-0.1\n";

const QString kTube1 = QStringLiteral("VIIC 前鱼雷管1 鱼雷类型 (时期1)");
const QString kTube2 = QStringLiteral("VIIC 前鱼雷管2 鱼雷类型 (时期1)");

Message applied(int count) {
  return {test::kNoticeTitle, QStringLiteral("已重新应用%1项修改。").arg(count)};
}
const Message kNothingToReapply{
    test::kNoticeTitle, QStringLiteral("所有设置都已是记录中的值，没有需要重新应用的修改。")};

// A game folder of kFirstSettings, the window started on it.
class RecordWindow : public test::ScratchWindow {
 public:
  explicit RecordWindow(const QByteArray& settings = kFirstSettings)
      : test::ScratchWindow(test::ScratchGame::Contents::Empty) {
    game.setSettings(settings);
  }
};

// The record of the game folder as a later start reads it.
std::vector<ChangeRecord::Entry> recordOf(const test::ScratchGame& game,
                                          QString* checksum = nullptr) {
  ProfileStore profile;
  test::RecordedMessages messages;
  ChangeRecord record(profile, messages);
  record.open(game.root());
  if (checksum) *checksum = record.checksum();
  return record.entries();
}

QStringList keysOf(const std::vector<ChangeRecord::Entry>& entries) {
  QStringList keys;
  for (const ChangeRecord::Entry& entry : entries)
    keys << (entry.restore
                 ? QStringLiteral("restore")
                 : entry.section + u'/' + entry.key + u'=' + entry.value + u' ' + entry.setting);
  return keys;
}

class Record : public test::WindowTest<RecordWindow> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::startWindow(window));
    window.reach();
  }
  void TearDown() override { EXPECT_EQ(window.messages.take(), std::vector<Message>{}); }

  // The player's two edits: tube 1 to T V, tube 2 to T III.
  void editTwoTubes() {
    window.choose("Combo1", "VIIC");
    window.choose("Combo2", "1939");
    window.choose("Combo3", "第1鱼雷管");
    window.choose("Combo4", "T V (g7es)");
    window.choose("Combo3", "第2鱼雷管");
    window.choose("Combo4", "T III (g7e)");
    ASSERT_EQ(window.game.settings(), kEdited);
  }

  QPushButton* command1() { return window.control<QPushButton>("Command1"); }
  QPushButton* myChangesButton() { return window.control<QPushButton>("MyChangesButton"); }

  // Opens 我的修改 and runs `act` on it; it is closed afterwards.
  bool inMyChanges(const std::function<void(QDialog&)>& act) {
    test::WhenDialogOpens open(QStringLiteral("MyChangesDialog"), act);
    test::click(myChangesButton());
    return open.opened();
  }
};

TEST_F(Record, KeepsTheNewestValueOfEachKeyWithTheWindowsNameAndTheFilesChecksum) {
  editTwoTubes();
  window.choose("Combo3", "第1鱼雷管");
  window.choose("Combo4", "T IV (g7es)");
  QString checksum;
  const auto entries = recordOf(window.game, &checksum);
  EXPECT_EQ(keysOf(entries), QStringList({"SUBMARINE_AMMO3/ForeTube01=3 " + kTube2,
                                          "SUBMARINE_AMMO3/ForeTube00=5 " + kTube1}));
  EXPECT_EQ(checksum, ChangeRecord::checksumOf(window.game.settings()));
  for (const ChangeRecord::Entry& entry : entries) EXPECT_TRUE(entry.time.isValid());
  // A profile file a person reads, in the game's code page, outside the game folder.
  const QString file = ChangeRecord::fileFor(window.game.root());
  EXPECT_FALSE(file.startsWith(window.game.root()));
  EXPECT_FALSE(QFileInfo(file).fileName().contains(QFileInfo(window.game.root()).fileName()));
  const QByteArray bytes = readBytes(file);
  EXPECT_TRUE(bytes.contains(*toCodePage(QStringLiteral("Setting=") + kTube1 +
                                         QStringLiteral("\r\nSection=SUBMARINE_AMMO3\r\nKey="
                                                        "ForeTube00\r\nValue=5\r\n"))));
}

TEST_F(Record, ViewingWritesNothingToTheRecord) {
  window.choose("Combo1", "VIIC");
  window.choose("Combo2", "1939");  // writes the reserve count back as it is
  window.choose("Combo3", "第1鱼雷管");
  window.choose("Combo4", "T I (g7a)");
  window.choose("Combo4", "T II (g7e)");  // back to the value the file held
  ASSERT_EQ(window.game.settings(), kFirstSettings);
  EXPECT_EQ(keysOf(recordOf(window.game)), QStringList{"SUBMARINE_AMMO3/ForeTube00=2 " + kTube1});
}

TEST_F(Record, TheFatigueSwitchAndTheRestoreAsWhatTheyAre) {
  test::click(window.control<ChoiceCheck>("Check1"));
  const auto fatigue = recordOf(window.game);
  ASSERT_EQ(fatigue.size(), 1u);
  EXPECT_EQ(keysOf(fatigue),
            QStringList{"FATIGUE_COEF/SpecificFactor60=-5 疲劳系统 取消船员疲劳系统"});
  ASSERT_TRUE(test::restoreDefaults(command1()));
  EXPECT_EQ(window.game.settings(), kFirstSettings);
  EXPECT_EQ(keysOf(recordOf(window.game)), QStringList{"restore"});
}

TEST(RecordNotWritten, NeverStopsTheSettingAndSaysSoOnce) {
  RecordWindow window;
  const QString file = ChangeRecord::fileFor(window.game.root());
  ASSERT_TRUE(QDir().mkpath(file));  // a folder in the record's way
  ASSERT_TRUE(test::startWindow(window));
  window.choose("Combo1", "VIIC");
  window.choose("Combo2", "1939");
  window.choose("Combo3", "第1鱼雷管");
  window.choose("Combo4", "T V (g7es)");
  EXPECT_EQ(window.messages.take(), std::vector<Message>{test::recordNotWritten(
                                        QDir::toNativeSeparators(file), "a folder is in the way")});
  window.choose("Combo3", "第2鱼雷管");
  window.choose("Combo4", "T III (g7e)");
  EXPECT_EQ(window.game.settings(), kEdited);
  EXPECT_EQ(window.messages.take(), std::vector<Message>{});
  EXPECT_TRUE(QDir().rmdir(file));
}

TEST_F(Record, TheLookBeforeTheRestoreNamesWhatItChangesAndCancelLeavesIt) {
  editTwoTubes();
  QStringList rows;
  QString title, cancelText, restoreText;
  bool cancelIsDefault = false;
  test::WhenDialogOpens look(QStringLiteral("RestoreDefaultsDialog"), [&](QDialog& dialog) {
    title = dialog.windowTitle();
    rows = test::rowsOf(dialog, QStringLiteral("DifferencesList"));
    auto* cancel = dialog.findChild<QPushButton*>("CancelButton");
    cancelText = cancel->text();
    cancelIsDefault = cancel->isDefault();
    restoreText = dialog.findChild<QPushButton*>("ConfirmButton")->text();
    test::clickButton(dialog, QStringLiteral("CancelButton"));
  });
  test::click(command1());
  ASSERT_TRUE(look.opened());
  EXPECT_EQ(title, "恢复默认设置");
  EXPECT_EQ(restoreText, "恢复");
  EXPECT_EQ(cancelText, "取消");
  EXPECT_TRUE(cancelIsDefault);
  EXPECT_EQ(rows, QStringList({kTube1 + " | SUBMARINE_AMMO3 | ForeTube00 | 6 | 2",
                               kTube2 + " | SUBMARINE_AMMO3 | ForeTube01 | 3 | 2"}));
  EXPECT_EQ(window.game.settings(), kEdited);
  EXPECT_EQ(readBytes(window.game.path("data/cfg/basic.baa")), kFirstSettings);

  ASSERT_TRUE(test::restoreDefaults(command1()));
  EXPECT_EQ(window.game.settings(), kFirstSettings);
}

TEST_F(Record, NothingToRestoreIsSaidAndNothingWritten) {
  window.replacements = 0;
  EXPECT_FALSE(test::restoreDefaults(command1()));
  EXPECT_EQ(window.messages.take(), std::vector<Message>{test::kNothingToRestore});
  EXPECT_EQ(window.replacements, 0);
  EXPECT_EQ(window.game.settings(), kFirstSettings);
}

TEST_F(Record, AnotherProgramsFileIsSaidAtTheNextStartTheEditorsOwnWritesNever) {
  editTwoTubes();
  {
    test::RecordedMessages messages;
    Form1 next(messages);
    ASSERT_TRUE(test::startWindow(next, messages, {}));  // the editor's own writes
  }
  window.game.setSettings(kModded);
  {
    test::RecordedMessages messages;
    Form1 next(messages);
    ASSERT_TRUE(test::startWindow(next, messages, {test::kSettingsReplaced}));
    EXPECT_EQ(window.game.settings(), kModded) << "the start goes on, writing nothing";
  }
  // Once the editor wrote again, the file is its own.
  window.choose("Combo3", "第1鱼雷管");
  window.choose("Combo4", "T I wT I");
  ASSERT_NE(window.game.settings(), kModded);
  test::RecordedMessages messages;
  Form1 next(messages);
  ASSERT_TRUE(test::startWindow(next, messages, {}));
}

// Earlier versions kept the settings file's MD5: their record still tells the editor's own
// file from another program's.
TEST_F(Record, ARecordWithTheMd5OfAnEarlierVersionStillTellsAnotherProgramsFile) {
  editTwoTubes();
  const QString file = ChangeRecord::fileFor(window.game.root());
  const QByteArray md5 =
      QCryptographicHash::hash(window.game.settings(), QCryptographicHash::Md5).toHex();
  QByteArray bytes = readBytes(file);
  const QByteArray written =
      "Checksum=" + ChangeRecord::checksumOf(window.game.settings()).toLatin1();
  ASSERT_TRUE(bytes.contains(written));
  test::writeBytes(file, bytes.replace(written, "Checksum=" + md5));
  {
    test::RecordedMessages messages;
    Form1 next(messages);
    ASSERT_TRUE(test::startWindow(next, messages, {}));
  }
  window.game.setSettings(kModded);
  test::RecordedMessages messages;
  Form1 next(messages);
  ASSERT_TRUE(test::startWindow(next, messages, {test::kSettingsReplaced}));
}

TEST_F(Record, MyChangesListsTheRecordNewestFirstBesideTheLanguageSwitch) {
  QTabWidget* tabs = window.control<QTabWidget>("SSTab1");
  QWidget* languageSwitch = tabs->cornerWidget();
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    QCoreApplication::processEvents();
    EXPECT_TRUE(myChangesButton()->isVisible());
    EXPECT_EQ(myChangesButton()->text(), "我的修改…");
    EXPECT_LE(tabs->tabBar()->geometry().right(), myChangesButton()->geometry().left());
    EXPECT_LE(myChangesButton()->geometry().right(), languageSwitch->geometry().left());
    EXPECT_LE(myChangesButton()->geometry().bottom(),
              tabs->currentWidget()->mapTo(tabs, QPoint()).y());
  }
  tabs->setCurrentIndex(0);
  editTwoTubes();
  QStringList rows;
  QString title;
  ASSERT_TRUE(inMyChanges([&](QDialog& dialog) {
    title = dialog.windowTitle();
    rows = test::rowsOf(dialog, QStringLiteral("ChangesList"));
  }));
  EXPECT_EQ(title, "我的修改");
  ASSERT_EQ(rows.size(), 2);
  // Time | setting | section | key | value.
  EXPECT_TRUE(rows[0].endsWith(" | " + kTube2 + " | SUBMARINE_AMMO3 | ForeTube01 | 3"))
      << rows[0].toStdString();
  EXPECT_TRUE(rows[1].endsWith(" | " + kTube1 + " | SUBMARINE_AMMO3 | ForeTube00 | 6"))
      << rows[1].toStdString();
  EXPECT_EQ(QDateTime::fromString(rows[0].section(" | ", 0, 0), "yyyy-MM-dd HH:mm:ss").date(),
            QDate::currentDate());
}

TEST_F(Record, ReapplyGivesAReplacedFileThePlayersValuesAndKeepsEveryOtherByte) {
  editTwoTubes();
  window.game.setSettings(kModded);
  window.replacements = 0;
  ASSERT_TRUE(inMyChanges([&](QDialog& dialog) {
    test::clickButton(dialog, QStringLiteral("ReapplyButton"));
    EXPECT_EQ(window.messages.take(), std::vector<Message>{applied(2)});
    EXPECT_EQ(window.game.settings(), kModdedReapplied);
    EXPECT_EQ(window.replacements, 1) << "one replacement of the file";
    // Again: every key holds its value, and nothing is written.
    test::clickButton(dialog, QStringLiteral("ReapplyButton"));
    EXPECT_EQ(window.messages.take(), std::vector<Message>{kNothingToReapply});
    EXPECT_EQ(window.replacements, 1);
  }));
  QString checksum;
  recordOf(window.game, &checksum);
  EXPECT_EQ(checksum, ChangeRecord::checksumOf(kModdedReapplied));
}

// The file dialogs' choices, and the folder each opened in.
struct ChosenFiles {
  ChosenFiles() {
    MyChangesDialog::setFileChoosers(
        [this](QWidget*, const QString&, const QString& folder, const QString&) {
          savedIn = folder;
          return save;
        },
        [this](QWidget*, const QString&, const QString& folder, const QString&) {
          openedIn = folder;
          return open;
        });
  }
  ~ChosenFiles() {
    MyChangesDialog::setFileChoosers([](auto...) { return QString(); },
                                     [](auto...) { return QString(); });
  }
  QString save, open, savedIn, openedIn;
};

// A settings file that cannot be read is said once: nothing is said to be in place already.
TEST_F(Record, ReapplyOnASettingsFileThatCannotBeReadSaysOnlyThat) {
  editTwoTubes();
  ASSERT_TRUE(QFile::remove(window.game.settingsPath()));
  ASSERT_TRUE(QDir().mkpath(window.game.settingsPath()));  // a folder in the file's place
  ASSERT_TRUE(inMyChanges([&](QDialog& dialog) {
    test::clickButton(dialog, QStringLiteral("ReapplyButton"));
    const std::vector<Message> shown = window.messages.take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown.front(), kNothingToReapply);
    EXPECT_EQ(shown.front().title, test::kErrorTitle);
  }));
}

TEST_F(Record, AnExportedPresetSetsTheSameTwoKeysInAnotherGameFolderAndNothingElse) {
  editTwoTubes();
  ChosenFiles files;
  ASSERT_TRUE(QDir().mkpath(standardDocumentsFolder()));
  files.save = standardDocumentsFolder() + QStringLiteral("/我的预设.ini");
  QFile::remove(files.save);
  ASSERT_TRUE(inMyChanges(
      [&](QDialog& dialog) { test::clickButton(dialog, QStringLiteral("ExportButton")); }));
  EXPECT_EQ(files.savedIn, standardDocumentsFolder());
  const QByteArray preset = readBytes(files.save);
  EXPECT_TRUE(preset.startsWith("; BRAKVELL")) << preset.toStdString();
  EXPECT_TRUE(preset.endsWith("\r\n[SUBMARINE_AMMO3]\r\nForeTube00=6\r\nForeTube01=3\r\n"))
      << preset.toStdString();
  EXPECT_EQ(preset.count('['), 1) << "one section";

  RecordWindow other(kModded);
  ASSERT_TRUE(test::startWindow(other));
  other.reach();
  files.open = files.save;
  QStringList rows;
  QString title;
  test::WhenDialogOpens opened(QStringLiteral("MyChangesDialog"), [&](QDialog& dialog) {
    test::WhenDialogOpens look(QStringLiteral("ImportDialog"), [&](QDialog& importing) {
      title = importing.windowTitle();
      rows = test::rowsOf(importing, QStringLiteral("DifferencesList"));
      EXPECT_EQ(other.game.settings(), kModded) << "nothing written before 应用";
      test::clickButton(importing, QStringLiteral("ConfirmButton"));
    });
    test::clickButton(dialog, QStringLiteral("ImportButton"));
    EXPECT_TRUE(look.opened());
  });
  test::click(other.control<QPushButton>("MyChangesButton"));
  ASSERT_TRUE(opened.opened());
  EXPECT_EQ(files.openedIn, standardDocumentsFolder());
  EXPECT_EQ(title, "导入预设");
  EXPECT_EQ(rows, QStringList({kTube1 + " | SUBMARINE_AMMO3 | ForeTube00 | 1 | 6",
                               kTube2 + " | SUBMARINE_AMMO3 | ForeTube01 | 2 | 3"}));
  EXPECT_EQ(other.game.settings(), kModdedReapplied);
  EXPECT_EQ(other.messages.take(), std::vector<Message>{});
  // What the import wrote joins that folder's record.
  EXPECT_EQ(recordOf(other.game).size(), 2u);
  QFile::remove(files.save);
}

// Presets that must change nothing, with what the player is told.
struct BadPreset {
  const char* name;
  QByteArray bytes;
  qint64 sparseSize;  // grown to this size without writing, when not 0
};

void PrintTo(const BadPreset& preset, std::ostream* out) { *out << preset.name; }

class Import : public Record, public ::testing::WithParamInterface<BadPreset> {};

TEST_P(Import, ANonProfileOrTooLargeFileChangesNothing) {
  ChosenFiles files;
  files.open = window.game.path("preset.ini");
  test::writeBytes(files.open, GetParam().bytes);
  if (GetParam().sparseSize) test::growSparse(files.open, GetParam().sparseSize);
  window.replacements = 0;
  ASSERT_TRUE(inMyChanges(
      [&](QDialog& dialog) { test::clickButton(dialog, QStringLiteral("ImportButton")); }));
  EXPECT_EQ(
      window.messages.take(),
      std::vector<Message>(
          {{test::kErrorTitle, QStringLiteral("无法导入：%1\n这不是设置文件，或者文件过大（最大1 "
                                              "MB）。设置未改变。")
                                   .arg(QDir::toNativeSeparators(files.open))}}));
  EXPECT_EQ(window.replacements, 0);
  EXPECT_EQ(window.game.settings(), kFirstSettings);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, Import,
    ::testing::Values(BadPreset{"Binary", QByteArray("PK\x03\x04\0\0[a]\nb=c\n", 16), 0},
                      BadPreset{"NoSection", "just some text\nkey=value\n", 0},
                      BadPreset{"TooLarge", "[SUBMARINE_AMMO3]\nForeTube00=6\n",
                                MyChangesDialog::kMostPresetBytes + 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Record, AnImportListsTheKeysItLeavesOutAndCancelWritesNothing) {
  ChosenFiles files;
  files.open = window.game.path("preset.ini");
  test::writeBytes(files.open, "[GENERAL]\nVersion=9\n[SUBMARINE_AMMO3]\nForeTube01=7\n");
  QStringList rows, leftOut;
  ASSERT_TRUE(inMyChanges([&](QDialog& dialog) {
    test::WhenDialogOpens look(QStringLiteral("ImportDialog"), [&](QDialog& importing) {
      rows = test::rowsOf(importing, QStringLiteral("DifferencesList"));
      leftOut = test::rowsOf(importing, QStringLiteral("LeftOutList"));
      test::clickButton(importing, QStringLiteral("CancelButton"));
    });
    test::clickButton(dialog, QStringLiteral("ImportButton"));
  }));
  EXPECT_EQ(rows, QStringList{kTube2 + " | SUBMARINE_AMMO3 | ForeTube01 | 2 | 7"});
  EXPECT_EQ(leftOut, QStringList{"[GENERAL] Version"});
  EXPECT_EQ(window.game.settings(), kFirstSettings);
}

TEST_F(Record, ClearForgetsTheRecordOnlyAfterTheQuestion) {
  editTwoTubes();
  const auto answer = [&](QMessageBox::StandardButton button) {
    ASSERT_TRUE(inMyChanges([&](QDialog& dialog) {
      test::WhenDialogOpens question(QStringLiteral("ClearQuestion"), [&](QDialog& box) {
        QTest::mouseClick(qobject_cast<QMessageBox*>(&box)->button(button), Qt::LeftButton);
      });
      test::clickButton(dialog, QStringLiteral("ClearButton"));
      EXPECT_TRUE(question.opened());
    }));
  };
  answer(QMessageBox::No);
  EXPECT_EQ(recordOf(window.game).size(), 2u);
  answer(QMessageBox::Yes);
  EXPECT_EQ(recordOf(window.game).size(), 0u);
  EXPECT_EQ(window.game.settings(), kEdited);
  // Nothing is left to apply again, nor a word at the next start.
  window.game.setSettings(kModded);
  test::RecordedMessages messages;
  Form1 next(messages);
  ASSERT_TRUE(test::startWindow(next, messages, {}));
}

TEST_F(Record, MyChangesInEnglish) {
  editTwoTubes();
  test::LanguageScope scope;
  ASSERT_TRUE(setLanguage(Language::English));
  EXPECT_EQ(myChangesButton()->text(), "My changes…");
  QStringList texts, rows;
  ASSERT_TRUE(inMyChanges([&](QDialog& dialog) {
    texts << dialog.windowTitle();
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) texts << button->text();
    rows = test::rowsOf(dialog, QStringLiteral("ChangesList"));
  }));
  texts.sort();
  EXPECT_EQ(texts, QStringList({"Apply again", "Clear the record", "Close", "Export…", "Import…",
                                "My changes"}));
  ASSERT_EQ(rows.size(), 2);
  EXPECT_TRUE(rows[1].contains(" | VIIC bow tube 1 type (period 1) | ")) << rows[1].toStdString();
}

}  // namespace
}  // namespace brakvell
