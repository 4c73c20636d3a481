// A career's backup restored from the window: the button, the dialog and what 恢复 writes.
#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/ChoiceWidgets.h"
#include "career/CareerBackups.h"
#include "career/CareerEditor.h"
#include "career/DocumentsFolder.h"
#include "support/CareerFixtures.h"
#include "support/ExpectedMessages.h"
#include "support/HeldFiles.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::CareerWindow;
using test::Message;
using test::readBytes;

const QString kStampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");

QStringList backupsOf(const QString& career) {
  return QDir(CareerBackups::root() + "/" + career)
      .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString backupFile(const QString& backup, const QString& file) {
  return CareerBackups::root() + "/Kaleun/" + backup + "/" + file;
}

// A backup as the program leaves one, numbered `number`, holding `careers` and `patrols`
// (a null array leaves that file out).
void writeBackup(const QString& name, qint64 number, const QByteArray& careers,
                 const QByteArray& patrols) {
  if (!careers.isNull()) test::writeBytes(backupFile(name, "careers.cfg"), careers);
  if (!patrols.isNull()) test::writeBytes(backupFile(name, "patrols.cfg"), patrols);
  test::writeBytes(backupFile(name, CareerBackups::kMarkerFile),
                   "[BACKUP]\r\nNumber=" + QByteArray::number(number) + "\r\n");
}

QString stampOn(int day) {
  return QStringLiteral("2001-01-%1_12-00-00-000").arg(day, 2, 10, QChar(u'0'));
}

// What the dialog shows for a backup folder of that name, made before `madeBy` (none for a
// backup whose marker does not say).
QString entryFor(const QString& backup, int patrolRecords, const QString& madeBy = {}) {
  const QDateTime madeAt = QDateTime::fromString(backup.left(kStampFormat.size()), kStampFormat);
  return madeAt.toString("yyyy-MM-dd HH:mm:ss") + (madeBy.isEmpty() ? "" : "    " + madeBy) +
         QStringLiteral("    共%1条巡逻记录").arg(patrolRecords);
}

// What the dialog was, as the test found it open.
struct SeenDialog {
  bool opened = false;
  QString title;
  bool modal = false;
  QStringList entries;
  int current = -1;
  QString restoreText, cancelText;
  QString listName;    // as a screen reader announces the list
  QString difference;  // under the list, for the entry chosen at first
  QString listDescription;
  bool entriesFit = false;  // every entry shown whole, with no need to scroll sideways
};

QPushButton* buttonOf(QDialog& dialog, const char* name) {
  auto* button = dialog.findChild<QPushButton*>(name);
  EXPECT_NE(button, nullptr) << name;
  return button;
}

// Presses 恢复备份… on `form` and, once its dialog is open, runs `act` on it; the dialog is
// closed afterwards, whatever `act` did. Returns what the dialog showed.
SeenDialog pressRestoreBackup(Form1& form, const std::function<void(QDialog&)>& act) {
  SeenDialog seen;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog->objectName() != "RestoreBackupDialog") return;
    poll.stop();
    seen.opened = true;
    seen.title = dialog->windowTitle();
    seen.modal = dialog->isModal();
    if (auto* list = dialog->findChild<QListWidget*>("BackupList")) {
      for (int row = 0; row < list->count(); ++row) seen.entries << list->item(row)->text();
      seen.current = list->currentRow();
      if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list)) {
        seen.listName = read->text(QAccessible::Name);
        seen.listDescription = read->text(QAccessible::Description);
      }
    }
    if (auto* difference = dialog->findChild<QLabel*>("BackupDifference"))
      seen.difference = difference->text();
    if (QPushButton* restore = buttonOf(*dialog, "RestoreButton"))
      seen.restoreText = restore->text();
    if (QPushButton* cancel = buttonOf(*dialog, "CancelButton")) seen.cancelText = cancel->text();
    if (QTest::qWaitForWindowExposed(dialog)) {
      if (auto* list = dialog->findChild<QListWidget*>("BackupList"))
        seen.entriesFit = list->horizontalScrollBar()->maximum() == 0;
      act(*dialog);
    }
    if (dialog->isVisible()) dialog->reject();
  });
  poll.start();
  test::click(form.control<QPushButton>("RestoreBackupButton"));
  poll.stop();
  EXPECT_TRUE(seen.opened) << "no dialog opened";
  return seen;
}

// Clicks the entry at `row` of the dialog's list, then 恢复.
std::function<void(QDialog&)> restoreRow(int row) {
  return [row](QDialog& dialog) {
    auto* list = dialog.findChild<QListWidget*>("BackupList");
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->count());
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    ASSERT_EQ(list->currentRow(), row);
    QTest::mouseClick(buttonOf(dialog, "RestoreButton"), Qt::LeftButton);
  };
}

void cancel(QDialog& dialog) {
  QTest::mouseClick(buttonOf(dialog, "CancelButton"), Qt::LeftButton);
}

const Message kRestored{"提示", "存档已从备份恢复。"};

class RestoreBackup : public test::CareerTest {
 protected:
  RestoreBackup() { window.addCareer("Kaleun", careers_, patrols_); }

  QByteArray careerBytes() const { return readBytes(window.careerFilePath("Kaleun")); }
  QByteArray patrolBytes() const { return readBytes(window.patrolFilePath("Kaleun")); }
  QPushButton* restoreButton() const { return window.control<QPushButton>("RestoreBackupButton"); }

  void chooseCareer() {
    window.scan();
    window.choose("Combo15", "Kaleun");
  }
  void saveRenown(const QString& renown) {
    test::chooseRow(window.control<ChoiceList>("List2"), 0);
    test::replaceText(window.control<QLineEdit>("Text5"), renown);
    test::click(window.control<QPushButton>("Command4"));
  }

  const QByteArray careers_ = test::careerFile(1);
  const QByteArray patrols_ = test::toCrlf(test::patrolFile(1));
};

// Two runs that each saved, then the oldest backup restored: both files come back byte for
// byte, and a new backup keeps what the restore replaced.
TEST_F(RestoreBackup, TheOldestOfTwoSavesComesBackByteForByte) {
  {
    test::RecordedMessages messages;
    Form1 firstRun(messages);
    firstRun.career().setDocumentsFolder(
        std::make_unique<FixedDocumentsFolder>(window.documentsFolder()));
    firstRun.career().scan();
    test::chooseText(firstRun.control<ChoiceCombo>("Combo15"), "Kaleun", test::By::Keyboard);
    test::chooseRow(firstRun.control<ChoiceList>("List2"), 0);
    test::replaceText(firstRun.control<QLineEdit>("Text5"), "777");
    test::click(firstRun.control<QPushButton>("Command4"));
    EXPECT_TRUE(messages.take().empty());
  }
  const QByteArray careersAfterFirst = careerBytes();
  ASSERT_NE(careersAfterFirst, careers_);
  chooseCareer();
  saveRenown("888");
  const QByteArray careersAfterSecond = careerBytes();
  const QByteArray patrolsAfterSecond = patrolBytes();
  ASSERT_NE(careersAfterSecond, careersAfterFirst);
  const QStringList before = backupsOf("Kaleun");
  ASSERT_EQ(before.size(), 2);
  ASSERT_TRUE(restoreButton()->isEnabled());

  const SeenDialog seen = pressRestoreBackup(window.form, restoreRow(1));

  EXPECT_EQ(seen.title, "恢复备份");
  EXPECT_TRUE(seen.modal);
  EXPECT_EQ(seen.entries, QStringList({entryFor(before[1], 1, "保存前"),
                                       entryFor(before[0], 1, "保存前    最初的存档，始终保留")}))
      << "newest first";
  EXPECT_EQ(seen.restoreText, "恢复");
  EXPECT_EQ(seen.cancelText, "取消");
  EXPECT_EQ(seen.listName, "选择要恢复的备份：");
  EXPECT_EQ(window.messages.take(), std::vector<Message>{kRestored});
  EXPECT_EQ(careerBytes(), careers_);
  EXPECT_EQ(patrolBytes(), patrols_);

  const QStringList after = backupsOf("Kaleun");
  ASSERT_EQ(after.size(), 3);
  EXPECT_EQ(after.mid(0, 2), before);
  EXPECT_EQ(readBytes(backupFile(after[2], "careers.cfg")), careersAfterSecond);
  EXPECT_EQ(readBytes(backupFile(after[2], "patrols.cfg")), patrolsAfterSecond);
  EXPECT_EQ(readBytes(backupFile(after[2], CareerBackups::kMarkerFile)),
            "[BACKUP]\r\nNumber=3\r\nBefore=restore\r\n");

  // The patrol list and the record view are read again.
  auto* records = window.control<ChoiceList>("List2");
  EXPECT_EQ(records->count(), 1);
  EXPECT_EQ(records->selectedIndex(), 0);
  EXPECT_EQ(window.control<QLineEdit>("Text5")->text(), "0.5");
  EXPECT_TRUE(window.control<QPushButton>("Command4")->isEnabled());

  // A save after the restore writes over the restored record.
  saveRenown("999");
  EXPECT_TRUE(window.messages.take().empty());
  EXPECT_EQ(careerBytes(), test::withValues(careers_, "CAREER 000", {{"Renown", "999"}}));
}

// Ten backups, the oldest restored: the backup of the current files drops the next oldest
// instead, and the one restored is still there.
TEST_F(RestoreBackup, TheOldestOfTenIsRestoredAndKept) {
  QStringList numbered;
  for (int n = 1; n <= 10; ++n) {
    numbered.append(stampOn(n));
    writeBackup(numbered.back(), n, test::careerFile(n), test::patrolFile(n));
  }
  chooseCareer();
  ASSERT_TRUE(restoreButton()->isEnabled());

  const SeenDialog seen = pressRestoreBackup(window.form, restoreRow(9));

  ASSERT_EQ(seen.entries.size(), 10);
  EXPECT_EQ(seen.current, 0) << "the newest is chosen at first";
  EXPECT_EQ(seen.entries.first(), entryFor(numbered[9], 10));
  EXPECT_EQ(seen.entries.last(), entryFor(numbered[0], 1));
  EXPECT_EQ(window.messages.take(), std::vector<Message>{kRestored});
  EXPECT_EQ(careerBytes(), test::careerFile(1));
  EXPECT_EQ(patrolBytes(), test::patrolFile(1));
  const QStringList backups = backupsOf("Kaleun");
  ASSERT_EQ(backups.size(), 10);
  EXPECT_EQ(backups.first(), numbered[0]) << "the backup restored is kept";
  EXPECT_EQ(readBytes(backupFile(numbered[0], "careers.cfg")), test::careerFile(1));
  EXPECT_FALSE(backups.contains(numbered[1]));
  EXPECT_EQ(backups.mid(1, 8), numbered.mid(2));
  EXPECT_EQ(readBytes(backupFile(backups.last(), "careers.cfg")), careers_);
  EXPECT_EQ(readBytes(backupFile(backups.last(), "patrols.cfg")), patrols_);
}

// The list runs by the time in the names, the newest first and chosen: a marker edited by
// hand does not lift an old backup, and only orders two of one time. Names that are no
// date and time are not listed.
TEST_F(RestoreBackup, TheListRunsByTimeTheMarkersOnlyBreakingTies) {
  const QString old = QStringLiteral("2000-06-01_12-00-00-000");
  writeBackup(old, 999, test::careerFile(1), test::patrolFile(1));
  writeBackup(stampOn(1), 1, test::careerFile(2), test::patrolFile(2));
  writeBackup(stampOn(2), 3, test::careerFile(3), test::patrolFile(3));
  writeBackup(stampOn(2) + "_2", 2, test::careerFile(4), test::patrolFile(4));
  writeBackup("2000-13-45_99-99-99-009", 1000, test::careerFile(5), test::patrolFile(5));
  chooseCareer();

  const SeenDialog seen = pressRestoreBackup(window.form, restoreRow(0));

  EXPECT_EQ(seen.entries, QStringList({entryFor(stampOn(2), 3), entryFor(stampOn(2) + "_2", 4),
                                       entryFor(stampOn(1), 2), entryFor(old, 1)}));
  EXPECT_EQ(seen.current, 0);
  EXPECT_EQ(window.messages.take(), std::vector<Message>{kRestored});
  EXPECT_EQ(careerBytes(), test::careerFile(3)) << "the newest, by its marker among its time";
}

// With no patrol file, the backup of what the restore replaces holds the career file
// alone, and counts on from the backups that hold both.
TEST_F(RestoreBackup, AMissingPatrolFileIsLeftOutOfTheBackupThatCountsOn) {
  writeBackup(stampOn(1), 4, test::careerFile(3), test::patrolFile(3));
  ASSERT_TRUE(QFile::remove(window.patrolFilePath("Kaleun")));
  chooseCareer();

  pressRestoreBackup(window.form, restoreRow(0));

  EXPECT_EQ(window.messages.take(), std::vector<Message>{kRestored});
  EXPECT_EQ(patrolBytes(), test::patrolFile(3));
  const QStringList after = backupsOf("Kaleun");
  ASSERT_EQ(after.size(), 2);
  EXPECT_EQ(readBytes(backupFile(after[1], "careers.cfg")), careers_);
  EXPECT_FALSE(QFileInfo::exists(backupFile(after[1], "patrols.cfg")));
  EXPECT_EQ(readBytes(backupFile(after[1], CareerBackups::kMarkerFile)),
            "[BACKUP]\r\nNumber=5\r\nBefore=restore\r\n");
}

TEST_F(RestoreBackup, TheButtonWaitsForABackupOfTheChosenCareer) {
  window.addCareer("狼群", test::careerFile(2), test::patrolFile(2));
  // A folder of the player's own among the backups is none of the program's.
  test::writeBytes(CareerBackups::root() + "/狼群/mine/careers.cfg", "mine");
  EXPECT_FALSE(restoreButton()->isEnabled());
  window.scan();
  window.choose("Combo15", "狼群");
  EXPECT_FALSE(restoreButton()->isEnabled());
  window.choose("Combo15", "Kaleun");
  EXPECT_FALSE(restoreButton()->isEnabled());
  saveRenown("777");
  EXPECT_TRUE(restoreButton()->isEnabled());
  window.choose("Combo15", "狼群");
  EXPECT_FALSE(restoreButton()->isEnabled());
}

// A change another program makes among the backups, and whether the button is then enabled.
struct BackupsChange {
  const char* what;
  std::function<void()> change;
  bool enabled;
};

// Backups made or removed by another program while the window is open: the next choice of
// the career finds them, though the button does not look through the backups each time.
TEST_F(RestoreBackup, TheButtonFollowsBackupsMadeOrRemovedElsewhere) {
  chooseCareer();
  ASSERT_FALSE(restoreButton()->isEnabled());
  const QString folder = CareerBackups::root() + "/Kaleun/";
  const BackupsChange steps[] = {
      {"a folder of the player's own",
       [&] { test::writeBytes(folder + "mine/careers.cfg", "mine"); }, false},
      {"a backup", [&] { writeBackup(stampOn(1), 1, careers_, patrols_); }, true},
      {"a second backup", [&] { writeBackup(stampOn(2), 2, careers_, patrols_); }, true},
      {"both removed",
       [&] {
         ASSERT_TRUE(QDir(folder + stampOn(1)).removeRecursively());
         ASSERT_TRUE(QDir(folder + stampOn(2)).removeRecursively());
       },
       false},
      {"one more", [&] { writeBackup(stampOn(3), 3, careers_, patrols_); }, true},
      {"the career's backup folder removed", [&] { ASSERT_TRUE(QDir(folder).removeRecursively()); },
       false},
  };
  for (const BackupsChange& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    window.choose("Combo15", "Kaleun");
    EXPECT_EQ(restoreButton()->isEnabled(), step.enabled);
  }
}

// Each save's record of its pair comes and goes in the career's backup folder: what another
// program changed there between two saves is still found by the next save.
TEST_F(RestoreBackup, TheButtonFollowsBackupsChangedElsewhereBetweenSaves) {
  chooseCareer();
  saveRenown("701");
  ASSERT_TRUE(restoreButton()->isEnabled());
  const QString folder = CareerBackups::root() + "/Kaleun/";
  const BackupsChange steps[] = {
      {"the run's backup removed",
       [&] {
         for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
           ASSERT_TRUE(QDir(folder + name).removeRecursively());
       },
       false},
      {"a backup", [&] { writeBackup(stampOn(1), 1, careers_, patrols_); }, true},
      {"renamed to a folder of the player's own",
       [&] { ASSERT_TRUE(QDir(folder).rename(stampOn(1), "mine")); }, false},
      {"renamed back", [&] { ASSERT_TRUE(QDir(folder).rename("mine", stampOn(1))); }, true},
  };
  int renown = 702;
  for (const BackupsChange& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    saveRenown(QString::number(renown++));
    EXPECT_EQ(restoreButton()->isEnabled(), step.enabled);
  }
  EXPECT_TRUE(window.messages.take().empty());
}

TEST_F(RestoreBackup, CancelChangesNothing) {
  writeBackup(stampOn(1), 1, test::careerFile(3), test::patrolFile(3));
  chooseCareer();

  const SeenDialog seen = pressRestoreBackup(window.form, cancel);

  EXPECT_EQ(seen.entries, QStringList{entryFor(stampOn(1), 3)});
  EXPECT_TRUE(window.messages.take().empty());
  EXPECT_EQ(careerBytes(), careers_);
  EXPECT_EQ(patrolBytes(), patrols_);
  EXPECT_EQ(backupsOf("Kaleun"), QStringList{stampOn(1)});
}

// A backup that cannot be restored as it is: nothing is written, no backup is made, and the
// message names the file.
struct BadBackup {
  const char* name;
  const char* file;       // the backup's file that is wrong
  QByteArray bytes;       // null: the file is missing
  qint64 sparseSize = 0;  // else: grown to this size
  const char16_t* first;  // the message's first words
};

void PrintTo(const BadBackup& bad, std::ostream* out) { *out << bad.name; }

class RefusedBackup : public RestoreBackup, public ::testing::WithParamInterface<BadBackup> {};

TEST_P(RefusedBackup, LeavesTheCareerAsItWas) {
  const BadBackup& bad = GetParam();
  QByteArray careers = test::careerFile(3), patrols = test::patrolFile(3);
  (QByteArrayView(bad.file) == "careers.cfg" ? careers : patrols) = bad.bytes;
  writeBackup(stampOn(1), 1, careers, patrols);
  if (bad.sparseSize > 0) test::growSparse(backupFile(stampOn(1), bad.file), bad.sparseSize);
  chooseCareer();
  saveRenown("777");
  const QByteArray careersBefore = careerBytes(), patrolsBefore = patrolBytes();
  const QStringList before = backupsOf("Kaleun");

  pressRestoreBackup(window.form, restoreRow(1));

  const QString file = QDir::toNativeSeparators(backupFile(stampOn(1), bad.file));
  EXPECT_EQ(
      window.messages.take(),
      std::vector<Message>({{"出错", QString::fromUtf16(bad.first) + file + "\r存档未恢复！"}}));
  EXPECT_EQ(careerBytes(), careersBefore);
  EXPECT_EQ(patrolBytes(), patrolsBefore);
  EXPECT_EQ(backupsOf("Kaleun"), before);
}

INSTANTIATE_TEST_SUITE_P(
    Backups, RefusedBackup,
    ::testing::Values(
        BadBackup{"NoCareerFile", "careers.cfg", QByteArray(), 0, u"备份中缺少文件："},
        BadBackup{"NoPatrolFile", "patrols.cfg", QByteArray(), 0, u"备份中缺少文件："},
        BadBackup{"Zeros", "patrols.cfg", QByteArray(4096, '\0'), 0, u"备份文件已损坏："},
        BadBackup{"CutShort", "careers.cfg", QByteArray("\n[INIT]\nCareers=1\n\0\0\0\0", 22), 0,
                  u"备份文件已损坏："},
        BadBackup{"Utf16", "careers.cfg", QByteArray("\xFF\xFE[\0I\0N\0I\0T\0]\0", 14), 0,
                  u"备份文件已损坏："},
        BadBackup{"NoSection", "patrols.cfg", "not a profile file\r\n", 0, u"备份文件已损坏："},
        BadBackup{"NoCareerSection", "careers.cfg", "[X]\r\n", 0, u"备份文件已损坏："},
        BadBackup{"CareerSectionsInThePatrolFile", "patrols.cfg",
                  "[INIT]\r\n[CAREER 000]\r\nRenown=1\r\n", 0, u"备份文件已损坏："},
        BadBackup{"NoPatrolSection", "patrols.cfg", "[INIT]\r\nPatrols=0\r\n", 0,
                  u"备份文件已损坏："},
        BadBackup{"RecordNumberTooShort", "careers.cfg", "[INIT]\r\n[CAREER 00]\r\nRenown=1\r\n", 0,
                  u"备份文件已损坏："},
        BadBackup{"Empty", "careers.cfg", "", 0, u"备份文件已损坏："},
        BadBackup{"Huge", "patrols.cfg", "[PATROL 000]\r\nStartYear=1939\r\n", qint64(65) << 20,
                  u"备份文件已损坏："}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RestoreBackup, ACareerFolderGoneSinceItWasChosenIsRefused) {
  writeBackup(stampOn(1), 1, test::careerFile(3), test::patrolFile(3));
  chooseCareer();
  ASSERT_TRUE(QDir().rename(window.careerFolder("Kaleun"), window.careerFolder("Kaleun.old")));

  pressRestoreBackup(window.form, restoreRow(0));

  const CareerEditor& career = window.form.career();
  EXPECT_EQ(window.messages.take(),
            std::vector<Message>({{"出错", "存档文件夹无法使用：" +
                                               test::shownPath(career.careersRoot() + "Kaleun") +
                                               "\r存档未恢复！"}}));
  EXPECT_FALSE(QFileInfo::exists(window.careerFolder("Kaleun")));
  EXPECT_EQ(readBytes(window.careerFilePath("Kaleun.old")), careers_);
  EXPECT_EQ(readBytes(window.patrolFilePath("Kaleun.old")), patrols_);
  EXPECT_EQ(backupsOf("Kaleun"), QStringList{stampOn(1)});
}

// A folder in a file's place refuses its replacement; when it is the second file's, the first
// file is not replaced either.
class FolderInTheWay : public RestoreBackup, public ::testing::WithParamInterface<bool> {};

TEST_P(FolderInTheWay, LeavesBothFilesAsTheyWere) {
  const bool careerFile = GetParam();
  writeBackup(stampOn(1), 1, test::careerFile(3), test::patrolFile(3));
  chooseCareer();
  const QString blocked =
      careerFile ? window.careerFilePath("Kaleun") : window.patrolFilePath("Kaleun");
  ASSERT_TRUE(QFile::remove(blocked));
  ASSERT_TRUE(QDir().mkpath(blocked));

  pressRestoreBackup(window.form, restoreRow(0));

  const CareerEditor& career = window.form.career();
  const std::vector<Message> shown = window.messages.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "出错");
  EXPECT_EQ(shown[0].text,
            test::kWriteFailed +
                test::shownPath(careerFile ? career.careerFilePath() : career.patrolFilePath()) +
                "\r存档未恢复！");
  EXPECT_TRUE(QFileInfo(blocked).isDir());
  if (careerFile)
    EXPECT_EQ(patrolBytes(), patrols_);
  else
    EXPECT_EQ(careerBytes(), careers_);
}

INSTANTIATE_TEST_SUITE_P(Files, FolderInTheWay, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Careers" : "Patrols"; });

// The patrol file's replacement fails after the career file's was put in place: the career
// file gets its bytes back.
TEST_F(RestoreBackup, TheSecondFilesFailurePutsTheFirstBack) {
  writeBackup(stampOn(1), 1, test::careerFile(3), test::patrolFile(3));
  chooseCareer();
  const QString patrolFile = window.patrolFilePath("Kaleun");
  int careerFileReplaced = 0;
  window.form.context().profile().setReplaceObserver([&](const QString& path) {
    if (path.startsWith(CareerBackups::root()) || QFileInfo(path).fileName() != "careers.cfg")
      return;
    // Something takes the patrol file's place between the two replacements.
    if (++careerFileReplaced == 1) {
      EXPECT_EQ(readBytes(path), test::careerFile(3));
      EXPECT_TRUE(QFile::remove(patrolFile));
      EXPECT_TRUE(QDir().mkpath(patrolFile));
    }
  });

  pressRestoreBackup(window.form, restoreRow(0));

  EXPECT_EQ(careerFileReplaced, 2) << "replaced, then put back";
  const std::vector<Message> shown = window.messages.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "出错");
  EXPECT_TRUE(shown[0].text.startsWith(test::kWriteFailed +
                                       test::shownPath(window.form.career().patrolFilePath()) +
                                       "\r存档未恢复！"))
      << shown[0].text.toStdString();
  EXPECT_EQ(careerBytes(), careers_);
  EXPECT_TRUE(QFileInfo(patrolFile).isDir());
  // The record view still shows what it showed: nothing was restored.
  EXPECT_EQ(window.control<ChoiceList>("List2")->count(), 1);
}

// The patrol file held by another program all the while: nothing is restored, and the
// message says the file is in use.
TEST_F(RestoreBackup, ASecondFileHeldByAnotherProgramRestoresNothing) {
  writeBackup(stampOn(1), 1, test::careerFile(3), test::patrolFile(3));
  chooseCareer();
  test::HeldFiles held;
  held.hold(window.patrolFilePath("Kaleun"), FileOperation::Replace);

  pressRestoreBackup(window.form, restoreRow(0));

  EXPECT_EQ(window.messages.take(),
            std::vector<Message>(
                {{"出错", "文件正被其他程序使用（例如杀毒软件、OneDrive等同步程序或游戏）：" +
                              test::shownPath(window.form.career().patrolFilePath()) +
                              "\r存档未恢复，请稍后再试。"}}));
  EXPECT_EQ(careerBytes(), careers_);
  EXPECT_EQ(patrolBytes(), patrols_);
}

#ifndef Q_OS_WIN
// Links of the kind the game could meet are Linux's here: Windows shortcuts are files.
// What takes the chosen backup's place while the dialog is open.
enum class Swap { CareerFileForLink, BackupFolderForLink };

class SwappedBackup : public RestoreBackup, public ::testing::WithParamInterface<Swap> {};

// The backup listed was the program's; by 恢复 a link leads to another career's files
// instead: nothing is restored from it.
TEST_P(SwappedBackup, IsNotRestored) {
  window.addCareer("狼群", test::careerFile(3), test::patrolFile(3));
  writeBackup(stampOn(1), 1, test::careerFile(2), test::patrolFile(2));
  chooseCareer();
  const QString folder = CareerBackups::root() + "/Kaleun/" + stampOn(1);

  const SeenDialog seen = pressRestoreBackup(window.form, [&](QDialog& dialog) {
    if (GetParam() == Swap::CareerFileForLink) {
      ASSERT_TRUE(QFile::remove(folder + "/careers.cfg"));
      ASSERT_TRUE(QFile::link(window.careerFilePath("狼群"), folder + "/careers.cfg"));
    } else {
      ASSERT_TRUE(QDir(folder).removeRecursively());
      test::writeBytes(window.careerFolder("狼群") + "/" + CareerBackups::kMarkerFile,
                       "[BACKUP]\r\nNumber=1\r\n");
      ASSERT_TRUE(QFile::link(window.careerFolder("狼群"), folder));
    }
    restoreRow(0)(dialog);
  });

  EXPECT_EQ(seen.entries, QStringList{entryFor(stampOn(1), 2)});
  EXPECT_EQ(window.messages.take(),
            std::vector<Message>({{"出错", "备份已无法使用：" + QDir::toNativeSeparators(folder) +
                                               "\r存档未恢复！"}}));
  EXPECT_EQ(careerBytes(), careers_);
  EXPECT_EQ(patrolBytes(), patrols_);
  EXPECT_EQ(readBytes(window.careerFilePath("狼群")), test::careerFile(3));
  EXPECT_EQ(backupsOf("Kaleun"), QStringList{stampOn(1)}) << "no backup made for it";
}

INSTANTIATE_TEST_SUITE_P(Swaps, SwappedBackup,
                         ::testing::Values(Swap::CareerFileForLink, Swap::BackupFolderForLink),
                         [](const auto& info) {
                           return info.param == Swap::CareerFileForLink ? "CareerFileForLink"
                                                                        : "BackupFolderForLink";
                         });

#endif

// What blocks a restore when 恢复 is pressed, put in place before each press.
enum class Blocker { FolderForCareerFile, FolderForPatrolFile, PatrolFileHeld };

struct FailedRestoreCase {
  const char* name;
  Blocker blocker;
};

void PrintTo(const FailedRestoreCase& c, std::ostream* out) { *out << c.name; }

class FailedRestore : public RestoreBackup,
                      public ::testing::WithParamInterface<FailedRestoreCase> {};

// Ten backups and three restores that fail: no backup is made, none dropped, none changed,
// and the list offers what it offered.
TEST_P(FailedRestore, ThreeTimesLeavesTheBackupsAsTheyWere) {
  QStringList numbered;
  for (int n = 1; n <= 10; ++n) {
    numbered.append(stampOn(n));
    writeBackup(numbered.back(), n, test::careerFile(n + 1), test::patrolFile(n + 1));
  }
  chooseCareer();
  test::HeldFiles held;
  switch (GetParam().blocker) {
    case Blocker::FolderForCareerFile:
    case Blocker::FolderForPatrolFile: {
      const QString blocked = GetParam().blocker == Blocker::FolderForCareerFile
                                  ? window.careerFilePath("Kaleun")
                                  : window.patrolFilePath("Kaleun");
      ASSERT_TRUE(QFile::remove(blocked));
      ASSERT_TRUE(QDir().mkpath(blocked));
      break;
    }
    case Blocker::PatrolFileHeld:
      held.hold(window.patrolFilePath("Kaleun"), FileOperation::Replace);
      break;
  }
  QStringList firstEntries;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const SeenDialog seen = pressRestoreBackup(window.form, restoreRow(9 - attempt));
    if (attempt == 0) firstEntries = seen.entries;
    EXPECT_EQ(seen.entries, firstEntries) << "attempt " << attempt;
    const std::vector<Message> shown = window.messages.take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "出错");
  }
  EXPECT_EQ(firstEntries.size(), 10);
  EXPECT_EQ(backupsOf("Kaleun"), numbered);
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(readBytes(backupFile(numbered[n - 1], "careers.cfg")), test::careerFile(n + 1));
    EXPECT_EQ(readBytes(backupFile(numbered[n - 1], "patrols.cfg")), test::patrolFile(n + 1));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blockers, FailedRestore,
    ::testing::Values(FailedRestoreCase{"FolderForCareerFile", Blocker::FolderForCareerFile},
                      FailedRestoreCase{"FolderForPatrolFile", Blocker::FolderForPatrolFile},
                      FailedRestoreCase{"PatrolFileHeld", Blocker::PatrolFileHeld}),
    [](const auto& info) { return std::string(info.param.name); });

// The newest backup holds the current files already: the restore makes no other copy of
// them, and the backup restored and the newest both stay.
TEST_F(RestoreBackup, FilesTheNewestBackupHoldsAreNotBackedUpAgain) {
  writeBackup(stampOn(1), 1, test::careerFile(3), test::patrolFile(3));
  writeBackup(stampOn(2), 2, careers_, patrols_);
  chooseCareer();

  pressRestoreBackup(window.form, restoreRow(1));

  EXPECT_EQ(window.messages.take(), std::vector<Message>{kRestored});
  EXPECT_EQ(careerBytes(), test::careerFile(3));
  EXPECT_EQ(backupsOf("Kaleun"), QStringList({stampOn(1), stampOn(2)}));

  // Back to what it was: the current files differ from the newest, so they are kept.
  pressRestoreBackup(window.form, restoreRow(0));

  EXPECT_EQ(window.messages.take(), std::vector<Message>{kRestored});
  EXPECT_EQ(careerBytes(), careers_);
  const QStringList after = backupsOf("Kaleun");
  ASSERT_EQ(after.size(), 3);
  EXPECT_EQ(readBytes(backupFile(after[2], "careers.cfg")), test::careerFile(3));
}

// The original (the career before the program first changed it) outlasts any number of
// restores: thirteen backups made, it is still there, listed last, and comes back whole.
TEST_F(RestoreBackup, TheOriginalIsKeptBesideTheTenThroughTwelveRestores) {
  chooseCareer();
  saveRenown("1000");
  const QStringList first = backupsOf("Kaleun");
  ASSERT_EQ(first.size(), 1);
  const auto restoreLast = [](QDialog& dialog) {
    auto* list = dialog.findChild<QListWidget*>("BackupList");
    ASSERT_NE(list, nullptr);
    restoreRow(list->count() - 1)(dialog);
  };
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    saveRenown(QString::number(2000 + round));
    ASSERT_TRUE(window.messages.take().empty());
    const SeenDialog seen = pressRestoreBackup(window.form, restoreLast);
    ASSERT_EQ(window.messages.take(), std::vector<Message>{kRestored});
    EXPECT_EQ(seen.entries.last(), entryFor(first[0], 1, "保存前    最初的存档，始终保留"));
    EXPECT_EQ(careerBytes(), careers_);
    EXPECT_EQ(patrolBytes(), patrols_);
  }
  const QStringList backups = backupsOf("Kaleun");
  EXPECT_EQ(backups.size(), 11) << "the original and ten";
  EXPECT_TRUE(backups.contains(first[0]));
  EXPECT_EQ(readBytes(backupFile(first[0], CareerBackups::kMarkerFile)),
            "[BACKUP]\r\nNumber=1\r\nBefore=save\r\nOriginal=1\r\n");
  const SeenDialog seen = pressRestoreBackup(window.form, cancel);
  ASSERT_EQ(seen.entries.size(), 11);
  EXPECT_EQ(seen.entries.last(), entryFor(first[0], 1, "保存前    最初的存档，始终保留"));
  EXPECT_TRUE(seen.entriesFit);
  for (const QString& entry : seen.entries.mid(0, 10))
    EXPECT_TRUE(entry.contains("    恢复前    ")) << entry.toStdString();
}

// The few lines under the list: the records now and in the backup, and each record whose
// shown values differ with the values now and then; the list's description says the same.
struct DifferenceCase {
  const char* name;
  int records;                  // of the current career, whose record n has Renown 100 n + 0.5
  QByteArray careers, patrols;  // the backup's
  QString expected;
};

void PrintTo(const DifferenceCase& c, std::ostream* out) { *out << c.name; }

class BackupDifference : public RestoreBackup,
                         public ::testing::WithParamInterface<DifferenceCase> {};

TEST_P(BackupDifference, IsShownUnderTheList) {
  const DifferenceCase& c = GetParam();
  test::writeBytes(window.careerFilePath("Kaleun"), test::careerFile(c.records));
  test::writeBytes(window.patrolFilePath("Kaleun"), test::patrolFile(c.records));
  writeBackup(stampOn(1), 1, c.careers, c.patrols);
  chooseCareer();

  const SeenDialog seen = pressRestoreBackup(window.form, cancel);

  EXPECT_EQ(seen.difference, c.expected);
  EXPECT_EQ(seen.listDescription, c.expected);
  EXPECT_TRUE(window.messages.take().empty());
}

QByteArray renownsRaised(int records) {
  QByteArray careers = test::careerFile(records);
  for (int n = 0; n < records; ++n)
    careers = test::withValues(careers, "CAREER " + QByteArray::number(n).rightJustified(3, '0'),
                               {{"Renown", QByteArray::number(n) + "000"}});
  return careers;
}

INSTANTIATE_TEST_SUITE_P(
    Backups, BackupDifference,
    ::testing::Values(
        DifferenceCase{"Same", 1, test::careerFile(1), test::toCrlf(test::patrolFile(1)),
                       "巡逻记录：现在1条，备份中1条\n显示的数值与当前存档相同。"},
        DifferenceCase{"MoreRecordsAlike", 1, test::careerFile(3), test::patrolFile(3),
                       "巡逻记录：现在1条，备份中3条"},
        DifferenceCase{"ValuesOfOneRecord", 2,
                       test::withValues(test::careerFile(2), "CAREER 001", {{"Renown", "900"}}),
                       test::withValues(
                           test::patrolFile(2), "PATROL 001",
                           {{"NbMedalsUboat", ""}, {"NbMedalsWounded", "0"}, {"AssignQual", "No"}}),
                       "巡逻记录：现在2条，备份中2条\n"
                       "巡逻2：声望 现在100.5，备份中900；U艇战斗徽章 现在3，备份中（空）；"
                       "是否可以学习技能 现在是，备份中否"},
        DifferenceCase{"FiveLinesAtMost", 7, renownsRaised(7), test::patrolFile(7),
                       "巡逻记录：现在7条，备份中7条\n"
                       "巡逻1：声望 现在0.5，备份中0000\n"
                       "巡逻2：声望 现在100.5，备份中1000\n"
                       "巡逻3：声望 现在200.5，备份中2000\n"
                       "巡逻4：声望 现在300.5，备份中3000\n"
                       "巡逻5：声望 现在400.5，备份中4000\n"
                       "…"}),
    [](const auto& info) { return std::string(info.param.name); });

// The lines follow the choice in the list.
TEST_F(RestoreBackup, TheDifferenceFollowsTheChosenBackup) {
  writeBackup(stampOn(1), 1, test::careerFile(1), test::toCrlf(test::patrolFile(1)));
  writeBackup(stampOn(2), 2, test::careerFile(2), test::patrolFile(2));
  chooseCareer();
  QString second;

  const SeenDialog seen = pressRestoreBackup(window.form, [&](QDialog& dialog) {
    auto* list = dialog.findChild<QListWidget*>("BackupList");
    ASSERT_NE(list, nullptr);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->currentRow(), 1);
    second = dialog.findChild<QLabel*>("BackupDifference")->text();
  });

  EXPECT_EQ(seen.difference, "巡逻记录：现在1条，备份中2条");
  EXPECT_EQ(second, "巡逻记录：现在1条，备份中1条\n显示的数值与当前存档相同。");
}

}  // namespace
}  // namespace brakvell
