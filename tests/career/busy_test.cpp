// A career save among files that another program holds (the seam stands for it): the pair
// is saved whole or not at all, and a backup that a held file keeps from being removed is
// never listed, and goes at a later save.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "career/CareerBackups.h"
#include "career/CareerEditor.h"
#include "profile/ProfileStore.h"
#include "support/CareerFixtures.h"
#include "support/ExpectedMessages.h"
#include "support/HeldFiles.h"
#include "support/StartedWindow.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::HeldFiles;
using test::Message;
using test::readBytes;

QString backupFolder(const QString& name) { return CareerBackups::root() + "/Kaleun/" + name; }

QStringList backupFolders() {
  return QDir(CareerBackups::root() + "/Kaleun").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

class BusyCareer : public test::CareerTest {
 protected:
  BusyCareer() { window.addCareer("Kaleun", careers_, patrols_); }
  void saveRenown(const QString& renown) {
    window.scan();
    window.choose("Combo15", "Kaleun");
    test::chooseRow(window.control<ChoiceList>("List2"), 0);
    test::replaceText(window.control<QLineEdit>("Text5"), renown);
    test::click(window.control<QPushButton>("Command4"));
  }
  std::vector<CareerBackups::Backup> listed() {
    ProfileStore profile;
    CareerBackups backups(profile);
    return backups.made("Kaleun", window.careerFilePath("Kaleun"), window.patrolFilePath("Kaleun"));
  }

  const QByteArray careers_ = test::careerFile(1);
  const QByteArray patrols_ = test::toCrlf(test::patrolFile(1));
  HeldFiles held;
};

TEST_F(BusyCareer, ASaveWithThePatrolFileHeldSavesNeitherFile) {
  held.hold(window.patrolFilePath("Kaleun"), FileOperation::Replace);
  saveRenown("777");
  const QString text = "文件正被其他程序使用（例如杀毒软件、OneDrive等同步程序或游戏）：" +
                       test::shownPath(window.form.career().patrolFilePath()) +
                       "\r修改未保存，请稍后再试。";
  EXPECT_EQ(window.messages.take(), std::vector<Message>({{"出错", text}}));
  EXPECT_EQ(readBytes(window.careerFilePath("Kaleun")), careers_) << "the renown is not saved";
  EXPECT_EQ(readBytes(window.patrolFilePath("Kaleun")), patrols_);

  held.release(window.patrolFilePath("Kaleun"), FileOperation::Replace);
  // The renown typed is still there, not saved: choosing the career again asks first.
  window.messages.answerNext(SaveAnswer::Discard);
  saveRenown("777");
  EXPECT_EQ(window.messages.take(), std::vector<Message>{test::kUnsavedQuestion});
  EXPECT_NE(readBytes(window.careerFilePath("Kaleun")), careers_);
}

// Qt's mkpath on Windows fails when another process makes a parent meanwhile.
TEST_F(BusyCareer, TheBackupFolderIsMadeAtTheSecondTry) {
  held.hold(QDir(CareerBackups::root()).dirName(), FileOperation::MakeFolder, 1);
  held.hold("Kaleun", FileOperation::MakeFolder, 0);
  saveRenown("777");
  EXPECT_EQ(window.messages.take(), std::vector<Message>());
  EXPECT_EQ(backupFolders().size(), 1);
  EXPECT_NE(readBytes(window.careerFilePath("Kaleun")), careers_);
}

// The oldest of ten backups is pruned while another program holds its career file.
TEST_F(BusyCareer, ABackupThatCouldNotBeRemovedIsNeverListedAndGoesLater) {
  const QByteArray marker = "[BACKUP]\r\nNumber=%1\r\n";
  QStringList old;
  for (int n = 1; n <= 10; ++n) {
    old.append(QStringLiteral("2001-01-%1_12-00-00-000").arg(n, 2, 10, QChar(u'0')));
    test::writeBytes(backupFolder(old.back()) + "/careers.cfg", careers_);
    test::writeBytes(backupFolder(old.back()) + "/patrols.cfg", patrols_);
    test::writeBytes(backupFolder(old.back()) + "/backup.ini",
                     QByteArray(marker).replace("%1", QByteArray::number(n)));
  }
  held.hold("careers.cfg", FileOperation::Remove);

  saveRenown("777");

  EXPECT_EQ(window.messages.take(), std::vector<Message>());
  EXPECT_TRUE(backupFolders().contains(old[0])) << "held, so still there";
  EXPECT_TRUE(QFileInfo::exists(backupFolder(old[0]) + "/careers.cfg"));
  std::vector<CareerBackups::Backup> backups = listed();
  ASSERT_EQ(backups.size(), 10u);
  for (const CareerBackups::Backup& backup : backups)
    EXPECT_NE(backup.name, old[0]) << "a half-removed backup is not offered";

  // The next run's save removes it, besides the one beyond ten.
  held.release("careers.cfg", FileOperation::Remove);
  {
    ProfileStore profile;
    CareerBackups next(profile, [] { return QDateTime(QDate(2030, 1, 1), QTime(12, 0)); });
    ASSERT_TRUE(
        next.makeOnce("Kaleun", window.careerFilePath("Kaleun"), window.patrolFilePath("Kaleun")));
  }
  EXPECT_FALSE(backupFolders().contains(old[0]));
  EXPECT_FALSE(backupFolders().contains(old[1]));
  EXPECT_EQ(listed().size(), 10u);
}

// What a held temporary file left behind in the folders the program writes goes: the
// settings folder's at the start, a career's at its first save; the player's files stay.
TEST_F(BusyCareer, TheProgramsLeftoverTemporaryFilesAreRemoved) {
  window.game.setSettings("[FATIGUE_COEF]\r\nSpecificFactor60=-0.1\r\n");
  test::writeBytes(window.game.path("data/cfg/basic.baa"), window.game.settings());
  const QString career = window.careerFolder("Kaleun");
  const QStringList leftovers = {window.game.path("data/cfg/basic.cfg.0badf00d.tmp"),
                                 window.game.path("data/cfg/basic.baa.12345678.tmp"),
                                 career + "/careers.cfg.a1b2c3d4.tmp",
                                 career + "/patrols.cfg.00000000.tmp"};
  const QStringList players = {window.game.path("data/cfg/basic.cfg.old.tmp"),
                               window.game.path("data/cfg/mine.cfg.0badf00d.tmp"),
                               career + "/careers.cfg.a1b2c3d4.tmp.txt"};
  for (const QString& file : leftovers + players) test::writeBytes(file, "x");

  ASSERT_TRUE(test::startWindow(window));
  for (const QString& file : leftovers.first(2))
    EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
  for (const QString& file : leftovers.sliced(2))
    EXPECT_TRUE(QFileInfo::exists(file)) << "nothing of the careers at the start";
  saveRenown("777");

  for (const QString& file : leftovers) EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
  for (const QString& file : players) EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
  EXPECT_EQ(window.messages.take(), std::vector<Message>());
}

}  // namespace
}  // namespace brakvell
