// Copies of a career's files made before the first save of a run.
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "career/CareerBackups.h"
#include "career/CareerEditor.h"
#include "profile/ProfileStore.h"
#include "support/CareerFixtures.h"
#include "support/ExpectedMessages.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::CareerWindow;
using test::Message;
using test::readBytes;

// One run of the program on `career`: choose it and its first record, set a renown, press
// Command4.
void saveRenownIn(CareerWindow& window, const QString& career, const QString& renown) {
  window.scan();
  window.choose("Combo15", career);
  test::chooseRow(window.control<ChoiceList>("List2"), 0);
  test::replaceText(window.control<QLineEdit>("Text5"), renown);
  test::click(window.control<QPushButton>("Command4"));
}

void saveRenown(CareerWindow& window, const QString& renown) {
  saveRenownIn(window, "Kaleun", renown);
}

QStringList backupsOf(const QString& career) {
  return QDir(CareerBackups::root() + "/" + career)
      .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString backupFile(const QString& career, const QString& backup, const QString& file) {
  return CareerBackups::root() + "/" + career + "/" + backup + "/" + file;
}

QByteArray markerOf(qint64 number) {
  return "[BACKUP]\r\nNumber=" + QByteArray::number(number) + "\r\n";
}

// The marker of a backup the program made before a save (`before`), and of its original.
QByteArray madeMarker(qint64 number, const QByteArray& before = "save", bool original = false) {
  return markerOf(number) + "Before=" + before + "\r\n" + (original ? "Original=1\r\n" : "");
}

// A backup as the program leaves one: both files, and a marker with `number` unless it is 0.
void writeBackup(const QString& career, const QString& name, qint64 number) {
  test::writeBytes(backupFile(career, name, "careers.cfg"), "careers of " + name.toLatin1());
  test::writeBytes(backupFile(career, name, "patrols.cfg"), "patrols of " + name.toLatin1());
  if (number != 0)
    test::writeBytes(backupFile(career, name, CareerBackups::kMarkerFile), markerOf(number));
}

QByteArray markerIn(const QString& career, const QString& backup) {
  return readBytes(backupFile(career, backup, CareerBackups::kMarkerFile));
}

// The name the program gives a backup made on `day` of January 2001 (or of another year).
QString stampOn(int day, int year = 2001) {
  return QStringLiteral("%1-01-%2_12-00-00-000").arg(year).arg(day, 2, 10, QChar(u'0'));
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
    old.append(QStringLiteral("2001-01-%1_12-00-00-000").arg(n + 1, 2, 10, QChar(u'0')));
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

// A clock that was ahead and then set right: eleven earlier runs (the original and ten)
// made backups whose names are all later than the one the save makes now, the first made
// with the latest name.
TEST_F(CareerBackup, BackupsWithLaterNamesNeverDropTheOneJustMade) {
  const QByteArray earlierCareers = test::careerFile(2);
  test::writeBytes(window.careerFilePath("Kaleun"), earlierCareers);
  QStringList madeOrder;
  for (int run = 0; run < 11; ++run) {
    const QDateTime ahead(QDate(2099, 1, 11 - run), QTime(12, 0));
    ProfileStore profile;
    CareerBackups backups(profile, [ahead] { return ahead; });
    const QStringList before = backupsOf("Kaleun");
    ASSERT_TRUE(backups.makeOnce("Kaleun", window.careerFilePath("Kaleun"),
                                 window.patrolFilePath("Kaleun")));
    madeOrder.append(newFolder(before, backupsOf("Kaleun")));
  }
  ASSERT_EQ(backupsOf("Kaleun").size(), 11);
  ASSERT_EQ(madeOrder.first(), backupsOf("Kaleun").last());
  test::writeBytes(window.careerFilePath("Kaleun"), careers_);

  saveRenown(window, "777");
  ASSERT_NE(careerBytes(), careers_);

  const QStringList backups = backupsOf("Kaleun");
  EXPECT_EQ(backups.size(), 11) << "ten and the original";
  const QString made = newFolder(madeOrder, backups);
  EXPECT_EQ(made, backups.first()) << "the save's backup has the earliest name";
  EXPECT_EQ(readBytes(backupFile("Kaleun", made, "careers.cfg")), careers_);
  EXPECT_EQ(readBytes(backupFile("Kaleun", made, "patrols.cfg")), patrols_);
  // The first made is the original, kept beside the ten; the next made is dropped, not the
  // first by name.
  EXPECT_EQ(markerIn("Kaleun", madeOrder.first()), madeMarker(1, "save", true));
  EXPECT_FALSE(backups.contains(madeOrder[1]));
  for (const QString& kept : madeOrder.mid(2))
    EXPECT_TRUE(backups.contains(kept)) << kept.toStdString();
}

// Folders from before backups were numbered count as made before every numbered one, in
// the order of their names; folders the program did not make are left alone.
TEST_F(CareerBackup, UnnumberedBackupsWithLaterNamesGoFirst) {
  QStringList old;
  for (int n = 0; n < 10; ++n) {
    old.append(QStringLiteral("2099-01-%1_12-00-00-000").arg(n + 1, 2, 10, QChar(u'0')));
    test::writeBytes(backupFile("Kaleun", old.back(), "careers.cfg"), "old");
  }
  const QString foreign = "2099-02-01_12-00-00-000";
  test::writeBytes(backupFile("Kaleun", foreign, "careers.cfg"), "foreign");
  test::writeBytes(backupFile("Kaleun", foreign, CareerBackups::kMarkerFile),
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

  EXPECT_EQ(window.messages.take(), std::vector<Message>({test::kCareerNotBackedUp}));
  EXPECT_EQ(careerBytes(), careers_);
  EXPECT_EQ(patrolBytes(), patrols_);
}

// One more run that only backs up `career`, its clock at `now`.
bool backUpAt(const CareerWindow& window, const QString& career, const QDateTime& now) {
  ProfileStore profile;
  CareerBackups backups(profile, [now] { return now; });
  return backups.makeOnce(career, window.careerFilePath(career), window.patrolFilePath(career));
}

// Every entry below `folder` with what it holds (a folder: nothing), links not followed.
QMap<QString, QByteArray> contentsOf(const QString& folder) {
  QMap<QString, QByteArray> contents;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo entry(path);
    contents.insert(QDir(folder).relativeFilePath(path),
                    entry.isSymLink() ? "link to " + entry.symLinkTarget().toUtf8()
                    : entry.isFile()  ? readBytes(path)
                                      : QByteArray());
  }
  return contents;
}

#ifndef Q_OS_WIN
// A link named like a backup, to another career's folder or to a folder outside that looks
// like a backup: neither the link nor what it leads to is touched, run after run.
TEST_F(CareerBackup, ALinkAmongTheBackupsIsNeverFollowed) {
  window.addCareer("狼群", test::careerFile(3), test::patrolFile(3));
  const QMap<QString, QByteArray> otherCareer = contentsOf(window.careerFolder("狼群"));
  const QString lookalike = window.home.path() + "/lookalike";
  test::writeBytes(lookalike + "/careers.cfg", "careers of the lookalike");
  test::writeBytes(lookalike + "/patrols.cfg", "patrols of the lookalike");
  test::writeBytes(lookalike + "/" + CareerBackups::kMarkerFile, markerOf(1));
  const QMap<QString, QByteArray> lookalikeFiles = contentsOf(lookalike);
  QStringList numbered;
  for (int n = 1; n <= 10; ++n) {
    numbered.append(stampOn(n + 1));
    writeBackup("Kaleun", numbered.back(), n);
  }
  const QString toCareer = CareerBackups::root() + "/Kaleun/2019-01-01_00-00-00-000";
  const QString toLookalike = CareerBackups::root() + "/Kaleun/" + stampOn(1, 2000);
  ASSERT_TRUE(QFile::link(window.careerFolder("狼群"), toCareer));
  ASSERT_TRUE(QFile::link(lookalike, toLookalike));

  saveRenown(window, "777");
  ASSERT_NE(careerBytes(), careers_);
  ASSERT_TRUE(backUpAt(window, "Kaleun", QDateTime(QDate(2040, 1, 1), QTime(12, 0))));

  EXPECT_EQ(contentsOf(window.careerFolder("狼群")), otherCareer);
  EXPECT_EQ(contentsOf(lookalike), lookalikeFiles);
  EXPECT_TRUE(QFileInfo(toCareer).isSymLink());
  EXPECT_TRUE(QFileInfo(toLookalike).isSymLink());
  QStringList backups = backupsOf("Kaleun");
  ASSERT_TRUE(backups.removeOne(QFileInfo(toCareer).fileName()));
  ASSERT_TRUE(backups.removeOne(QFileInfo(toLookalike).fileName()));
  EXPECT_EQ(backups.size(), 10);
  EXPECT_EQ(backups.mid(0, 8), numbered.mid(2)) << "the two first made are dropped";
}

// A backup folder that holds a link, in place of a file or beside them, is left as it is,
// and so is what the link leads to; the next backup in their order goes instead.
TEST_F(CareerBackup, ABackupHoldingALinkIsLeftAlone) {
  window.addCareer("狼群", test::careerFile(3), test::patrolFile(3));
  const QMap<QString, QByteArray> otherCareer = contentsOf(window.careerFolder("狼群"));
  QStringList numbered;
  for (int n = 1; n <= 12; ++n) {
    numbered.append(stampOn(n));
    writeBackup("Kaleun", numbered.back(), n);
  }
  const QString linkedFile = backupFile("Kaleun", numbered[0], "careers.cfg");
  ASSERT_TRUE(QFile::remove(linkedFile));
  ASSERT_TRUE(QFile::link(window.careerFilePath("狼群"), linkedFile));
  ASSERT_TRUE(QFile::link(window.careerFolder("狼群"), backupFile("Kaleun", numbered[1], "more")));
  const QMap<QString, QByteArray> first =
      contentsOf(CareerBackups::root() + "/Kaleun/" + numbered[0]);
  const QMap<QString, QByteArray> second =
      contentsOf(CareerBackups::root() + "/Kaleun/" + numbered[1]);

  saveRenown(window, "777");
  ASSERT_NE(careerBytes(), careers_);

  EXPECT_EQ(contentsOf(window.careerFolder("狼群")), otherCareer);
  EXPECT_EQ(contentsOf(CareerBackups::root() + "/Kaleun/" + numbered[0]), first);
  EXPECT_EQ(contentsOf(CareerBackups::root() + "/Kaleun/" + numbered[1]), second);
  const QStringList backups = backupsOf("Kaleun");
  EXPECT_EQ(backups.size(), 12);
  EXPECT_FALSE(backups.contains(numbered[2]));
  for (const QString& kept : numbered.mid(3))
    EXPECT_TRUE(backups.contains(kept)) << kept.toStdString();
}
#endif

// Folders of the player's own among the backups: renamed to keep, with notes added, with
// something else where the marker goes, with a marker beyond the program's numbers. None is
// removed, none counts among the ten, none lends the next backup its number.
TEST_F(CareerBackup, AFolderOfThePlayersOwnIsNeverRemoved) {
  const QStringList own = {"keep-forever",   stampOn(1, 2000), stampOn(2, 2000),
                           stampOn(3, 2000), stampOn(4, 2000), stampOn(5, 2000)};
  writeBackup("Kaleun", own[0], 500);
  writeBackup("Kaleun", own[1], 1);
  test::writeBytes(backupFile("Kaleun", own[1], "notes.txt"), "mine");
  writeBackup("Kaleun", own[2], 0);
  ASSERT_TRUE(QDir().mkpath(backupFile("Kaleun", own[2], CareerBackups::kMarkerFile)));
  writeBackup("Kaleun", own[3], 0);
  test::writeBytes(backupFile("Kaleun", own[3], "saves/careers.cfg"), "mine");
  writeBackup("Kaleun", own[4], 1'000'000'001);
  writeBackup("Kaleun", own[5], 0);
  test::writeBytes(backupFile("Kaleun", own[5], CareerBackups::kMarkerFile),
                   "[BACKUP]\r\nNumber=0\r\n");
  QMap<QString, QMap<QString, QByteArray>> before;
  for (const QString& folder : own)
    before.insert(folder, contentsOf(CareerBackups::root() + "/Kaleun/" + folder));
  QStringList numbered;
  for (int n = 1; n <= 10; ++n) {
    numbered.append(stampOn(n));
    writeBackup("Kaleun", numbered.back(), n + 1);
  }

  saveRenown(window, "777");
  ASSERT_NE(careerBytes(), careers_);

  for (const QString& folder : own)
    EXPECT_EQ(contentsOf(CareerBackups::root() + "/Kaleun/" + folder), before[folder])
        << folder.toStdString();
  QStringList backups = backupsOf("Kaleun");
  for (const QString& folder : own) backups.removeOne(folder);
  ASSERT_EQ(backups.size(), 10);
  EXPECT_EQ(backups.mid(0, 9), numbered.mid(1));
  EXPECT_EQ(markerIn("Kaleun", backups[9]), madeMarker(12));
}

// Folder names that only look like the program's: not the whole name, or no date and time
// that can be. None is the program's, whatever its marker says: none is removed, none counts
// among the ten.
TEST_F(CareerBackup, NamesThatAreNoDateAndTimeAreThePlayers) {
  QStringList lookalikes = {"2000-13-45_99-99-99-009",  "2001-02-30_12-00-00-000",
                            "2001-01-01_24-00-00-000",  "2001-01-01_12-60-00-000",
                            "2001-01-01_12-00-00-000_", "2001-01-01_12-00-00-000 ",
                            "x2001-01-01_12-00-00-000"};
  if (QDir::separator() == u'/') lookalikes.append("2001-01-01_12-00-00-000\n");
  for (qsizetype i = 0; i < lookalikes.size(); ++i) writeBackup("Kaleun", lookalikes[i], i + 1);
  QStringList numbered;
  for (int n = 1; n <= 10; ++n) {
    numbered.append(stampOn(n + 1));
    writeBackup("Kaleun", numbered.back(), 100 + n);
  }

  saveRenown(window, "777");
  ASSERT_NE(careerBytes(), careers_);

  for (const QString& name : lookalikes)
    EXPECT_EQ(readBytes(backupFile("Kaleun", name, CareerBackups::kMarkerFile)),
              markerOf(lookalikes.indexOf(name) + 1))
        << name.toStdString();
  QStringList backups = backupsOf("Kaleun");
  for (const QString& name : lookalikes) EXPECT_TRUE(backups.removeOne(name)) << name.toStdString();
  ASSERT_EQ(backups.size(), 10);
  EXPECT_EQ(backups.mid(0, 9), numbered.mid(1)) << "the first the program made goes";
  EXPECT_EQ(markerIn("Kaleun", backups[9]), madeMarker(111));
}

// A marker the program could never have written does not freeze the order: the backups
// after it go on counting, and the first made is dropped whatever the names say.
TEST_F(CareerBackup, AMarkerBeyondTheProgramsNumbersIsThePlayers) {
  const QString stray = stampOn(31, 2099);
  writeBackup("Kaleun", stray, 0);
  test::writeBytes(backupFile("Kaleun", stray, CareerBackups::kMarkerFile),
                   "[BACKUP]\r\nNumber=9223372036854775807\r\n");
  const QMap<QString, QByteArray> strayFiles =
      contentsOf(CareerBackups::root() + "/Kaleun/" + stray);
  // Made by a clock that went back: the first made has the latest name.
  QStringList numbered;
  for (int n = 1; n <= 10; ++n) {
    numbered.append(stampOn(21 - n, 2050));
    writeBackup("Kaleun", numbered.back(), n);
  }
  const QStringList before = backupsOf("Kaleun");

  saveRenown(window, "777");
  ASSERT_NE(careerBytes(), careers_);
  const QString made = newFolder(before, backupsOf("Kaleun") << numbered[0]);
  EXPECT_EQ(markerIn("Kaleun", made), madeMarker(11));
  EXPECT_FALSE(backupsOf("Kaleun").contains(numbered[0]));

  const QStringList beforeSecond = backupsOf("Kaleun");
  ASSERT_TRUE(backUpAt(window, "Kaleun", QDateTime(QDate(2000, 1, 1), QTime(12, 0))));
  const QString second = newFolder(beforeSecond, backupsOf("Kaleun") << numbered[1]);
  EXPECT_EQ(markerIn("Kaleun", second), madeMarker(12));
  const QStringList backups = backupsOf("Kaleun");
  EXPECT_FALSE(backups.contains(numbered[1]));
  EXPECT_TRUE(backups.contains(made));
  for (const QString& kept : numbered.mid(2))
    EXPECT_TRUE(backups.contains(kept)) << kept.toStdString();
  EXPECT_EQ(contentsOf(CareerBackups::root() + "/Kaleun/" + stray), strayFiles);
}

// The last number the program takes leaves no room after it: the backups are numbered again
// from one, in their order, and the next follows them.
TEST_F(CareerBackup, NumbersThatRunOutStartAgainInTheirOrder) {
  writeBackup("Kaleun", stampOn(3), 0);
  writeBackup("Kaleun", stampOn(1), 5);
  writeBackup("Kaleun", stampOn(2), 1'000'000'000);
  const QStringList before = backupsOf("Kaleun");

  saveRenown(window, "777");
  ASSERT_NE(careerBytes(), careers_);

  const QString made = newFolder(before, backupsOf("Kaleun"));
  EXPECT_EQ(markerIn("Kaleun", stampOn(3)), markerOf(1));
  EXPECT_EQ(markerIn("Kaleun", stampOn(1)), markerOf(2));
  EXPECT_EQ(markerIn("Kaleun", stampOn(2)), markerOf(3));
  EXPECT_EQ(markerIn("Kaleun", made), madeMarker(4));
  EXPECT_EQ(readBytes(backupFile("Kaleun", stampOn(3), "careers.cfg")),
            "careers of " + stampOn(3).toLatin1());
}

}  // namespace
}  // namespace brakvell
