// Copies of a career's files made before the first save of a run.
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "career/CareerBackups.h"
#include "career/CareerEditor.h"
#include "profile/ProfileStore.h"
#include "support/CareerFixtures.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::CareerWindow;
using test::Message;
using test::readBytes;

// One run of the program on the career "Kaleun": choose it and its first record, set a
// renown, press Command4.
void saveRenown(CareerWindow& window, const QString& renown) {
  window.scan();
  window.choose("Combo15", "Kaleun");
  test::chooseRow(window.control<ChoiceList>("List2"), 0);
  test::replaceText(window.control<QLineEdit>("Text5"), renown);
  test::click(window.control<QPushButton>("Command4"));
}

QStringList backupsOf(const QString& career) {
  return QDir(CareerBackups::root() + "/" + career)
      .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString backupFile(const QString& career, const QString& backup, const QString& file) {
  return CareerBackups::root() + "/" + career + "/" + backup + "/" + file;
}

class CareerBackup : public test::CareerTest {
 protected:
  CareerBackup() { window.addCareer("Kaleun", careers_, patrols_); }
  QByteArray careerBytes() const { return readBytes(window.careerFilePath("Kaleun")); }
  QByteArray patrolBytes() const { return readBytes(window.patrolFilePath("Kaleun")); }

  const QByteArray careers_ = test::careerFile(1);
  const QByteArray patrols_ = test::toCrlf(test::patrolFile(1));
};

TEST_F(CareerBackup, TheFirstSaveOfARunKeepsTheOriginalBytes) {
  saveRenown(window, "777");
  ASSERT_NE(careerBytes(), careers_);

  const QStringList backups = backupsOf("Kaleun");
  ASSERT_EQ(backups.size(), 1);
  EXPECT_FALSE(CareerBackups::root().startsWith(window.documentsFolder()));
  EXPECT_EQ(readBytes(backupFile("Kaleun", backups[0], "careers.cfg")), careers_);
  EXPECT_EQ(readBytes(backupFile("Kaleun", backups[0], "patrols.cfg")), patrols_);

  // A second save in the same run makes none.
  test::replaceText(window.control<QLineEdit>("Text5"), "888");
  test::click(window.control<QPushButton>("Command4"));
  EXPECT_EQ(backupsOf("Kaleun"), backups);
}

TEST_F(CareerBackup, ANewRunMakesANewBackupOfWhatTheLastRunLeft) {
  saveRenown(window, "777");
  const QByteArray careersAfterFirstRun = careerBytes();

  {
    test::RecordedMessages messages;
    Form1 secondRun(messages);
    secondRun.career().setDocumentsFolder(
        std::make_unique<FixedDocumentsFolder>(window.documentsFolder()));
    secondRun.career().scan();
    test::chooseText(secondRun.control<ChoiceCombo>("Combo15"), "Kaleun", test::By::Keyboard);
    test::chooseRow(secondRun.control<ChoiceList>("List2"), 0);
    test::click(secondRun.control<QPushButton>("Command4"));
  }

  const QStringList backups = backupsOf("Kaleun");
  ASSERT_EQ(backups.size(), 2);
  EXPECT_EQ(readBytes(backupFile("Kaleun", backups[0], "careers.cfg")), careers_);
  EXPECT_EQ(readBytes(backupFile("Kaleun", backups[1], "careers.cfg")), careersAfterFirstRun);
}

TEST_F(CareerBackup, TheEleventhDropsTheOldest) {
  QStringList old;
  for (int n = 0; n < 10; ++n) {
    old.append(QStringLiteral("2001-01-0%1_12-00-00-000").arg(n));
    test::writeBytes(backupFile("Kaleun", old.back(), "careers.cfg"), "old");
  }
  // Something in the folder that this program did not make is never removed.
  test::writeBytes(CareerBackups::root() + "/Kaleun/mine/careers.cfg", "mine");

  saveRenown(window, "777");

  const QStringList backups = backupsOf("Kaleun");
  ASSERT_EQ(backups.size(), 11);
  EXPECT_EQ(backups.mid(0, 9), old.mid(1));
  EXPECT_EQ(readBytes(backupFile("Kaleun", backups[9], "careers.cfg")), careers_);
  EXPECT_EQ(backups[10], "mine");
}

// The new folder among `after`, which holds `before` and one more.
QString newFolder(const QStringList& before, const QStringList& after) {
  QStringList added = after;
  added.removeIf([&](const QString& name) { return before.contains(name); });
  EXPECT_EQ(added.size(), 1) << added.join(", ").toStdString();
  return added.value(0);
}

// A clock that was ahead and then set right: ten earlier runs made backups whose names
// are all later than the one the save makes now, the first made with the latest name.
TEST_F(CareerBackup, BackupsWithLaterNamesNeverDropTheOneJustMade) {
  const QByteArray earlierCareers = test::careerFile(2);
  test::writeBytes(window.careerFilePath("Kaleun"), earlierCareers);
  QStringList madeOrder;
  for (int run = 0; run < 10; ++run) {
    const QDateTime ahead(QDate(2099, 1, 10 - run), QTime(12, 0));
    ProfileStore profile;
    CareerBackups backups(profile, [ahead] { return ahead; });
    const QStringList before = backupsOf("Kaleun");
    ASSERT_TRUE(backups.makeOnce("Kaleun", window.careerFilePath("Kaleun"),
                                 window.patrolFilePath("Kaleun")));
    madeOrder.append(newFolder(before, backupsOf("Kaleun")));
  }
  ASSERT_EQ(backupsOf("Kaleun").size(), 10);
  ASSERT_EQ(madeOrder.first(), backupsOf("Kaleun").last());
  test::writeBytes(window.careerFilePath("Kaleun"), careers_);

  saveRenown(window, "777");
  ASSERT_NE(careerBytes(), careers_);

  const QStringList backups = backupsOf("Kaleun");
  EXPECT_EQ(backups.size(), 10);
  const QString made = newFolder(madeOrder, backups);
  EXPECT_EQ(made, backups.first()) << "the save's backup has the earliest name";
  EXPECT_EQ(readBytes(backupFile("Kaleun", made, "careers.cfg")), careers_);
  EXPECT_EQ(readBytes(backupFile("Kaleun", made, "patrols.cfg")), patrols_);
  // The first made is dropped, not the first by name.
  EXPECT_FALSE(backups.contains(madeOrder.first()));
  for (const QString& kept : madeOrder.mid(1))
    EXPECT_TRUE(backups.contains(kept)) << kept.toStdString();
}

// Folders from before backups were numbered count as made before every numbered one, in
// the order of their names; folders the program did not make are left alone.
TEST_F(CareerBackup, UnnumberedBackupsWithLaterNamesGoFirst) {
  QStringList old;
  for (int n = 0; n < 10; ++n) {
    old.append(QStringLiteral("2099-01-0%1_12-00-00-000").arg(n));
    test::writeBytes(backupFile("Kaleun", old.back(), "careers.cfg"), "old");
  }
  const QString foreign = "2099-02-01_12-00-00-000";
  test::writeBytes(backupFile("Kaleun", foreign, "careers.cfg"), "foreign");
  test::writeBytes(backupFile("Kaleun", foreign, CareerBackups::markerFile),
                   "[BACKUP]\r\nNumber=not a number\r\n");
  test::writeBytes(CareerBackups::root() + "/Kaleun/mine/careers.cfg", "mine");

  saveRenown(window, "777");

  QStringList backups = backupsOf("Kaleun");
  ASSERT_TRUE(backups.removeOne(foreign));
  ASSERT_TRUE(backups.removeOne("mine"));
  EXPECT_EQ(backups.size(), 10);
  EXPECT_EQ(backups.mid(1), old.mid(1));
  EXPECT_EQ(readBytes(backupFile("Kaleun", backups[0], "careers.cfg")), careers_);
  EXPECT_EQ(readBytes(backupFile("Kaleun", foreign, "careers.cfg")), "foreign");
}

TEST_F(CareerBackup, ABackupThatCannotBeMadeStopsTheSave) {
  // A plain file where the backup folder must go: a refusal even for root.
  test::writeBytes(CareerBackups::root(), "in the way");

  saveRenown(window, "777");

  EXPECT_EQ(window.messages.take(), std::vector<Message>({{"出错", "无法备份存档，修改未保存！"}}));
  EXPECT_EQ(careerBytes(), careers_);
  EXPECT_EQ(patrolBytes(), patrols_);
}

}  // namespace
}  // namespace brakvell
