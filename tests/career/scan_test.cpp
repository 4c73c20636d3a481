// The career scan filling Combo15, the documents folder it starts from, and the blink of
// the warning label.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "career/CareerEditor.h"
#include "support/CareerFixtures.h"

namespace brakvell {
namespace {

using test::CareerWindow;

QStringList entriesOf(const ChoiceCombo* combo) {
  QStringList entries;
  for (int i = 0; i < combo->count(); ++i) entries.append(combo->itemText(i));
  return entries;
}

// POSIX rules (owner's write bit, dot names, symbolic links);
// windows.WindowsCareers.FoldersCountByTheirAttributes is the Windows counterpart.
#ifndef Q_OS_WIN
TEST(CareerScan, OffersWritableVisibleFoldersInNameOrder) {
  CareerWindow window;
  const QString root = window.careersRoot();
  for (const char* name : {"beta", "Alpha", "_Reserve", "中文生涯", "Carl", ".hidden", "ReadOnly"})
    ASSERT_TRUE(QDir().mkpath(root + QString::fromUtf8(name)));
  QFile(root + "ReadOnly")
      .setPermissions(QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                      QFile::ReadOther | QFile::ExeOther);
  test::writeBytes(root + "notes.cfg", "[INIT]\n");
  ASSERT_TRUE(QFile::link(root + "Alpha", root + "Linked"));

  window.scan();

  // Upper-case forms compared: "_" (after "Z") sorts after the letters, as on Windows.
  EXPECT_EQ(entriesOf(window.control<ChoiceCombo>("Combo15")),
            QStringList({"Alpha", "beta", "Carl", "_Reserve", "中文生涯"}));
  EXPECT_EQ(window.control<ChoiceCombo>("Combo15")->selectedIndex(), -1);
  EXPECT_EQ(window.form.career().careersRoot(),
            window.documentsFolder() + "\\SH3\\data\\cfg\\Careers\\");
}

// Names Windows would open as another file or a device are names like any other here;
// windows.WindowsCareers.NamesWindowsChangesAreLeftOut is the Windows counterpart.
TEST(CareerScan, OffersNamesWithTrailingDotsAndDeviceNames) {
  CareerWindow window;
  for (const char* name : {"Atlantic", "Atlantic.", "Hans ", "CON", "nul.txt", "LPT1"})
    window.addCareer(name, test::careerFile(1), test::patrolFile(1));

  window.scan();

  EXPECT_EQ(entriesOf(window.control<ChoiceCombo>("Combo15")),
            QStringList({"Atlantic", "Atlantic.", "CON", "Hans ", "LPT1", "nul.txt"}));
}
#endif

TEST(CareerScan, FindsTheCareersRootInAnyLetterCase) {
  CareerWindow window;
  QDir(window.documentsFolder()).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(window.documentsFolder() + "/sh3/Data/CFG/careers/Alpha"));

  window.scan();

  EXPECT_EQ(entriesOf(window.control<ChoiceCombo>("Combo15")), QStringList({"Alpha"}));
}

TEST(CareerScan, NoDocumentsFolderOrNoCareersRootLeavesCombo15Empty) {
  for (const bool documents : {false, true}) {
    SCOPED_TRACE(documents ? "no careers root" : "no documents folder");
    CareerWindow window;
    QDir(window.documentsFolder()).removeRecursively();
    if (documents) QDir().mkpath(window.documentsFolder());
    if (!documents)
      window.form.career().setDocumentsFolder(std::make_unique<FixedDocumentsFolder>(""));

    window.scan();

    EXPECT_EQ(window.control<ChoiceCombo>("Combo15")->count(), 0);
  }
}

// The working directory for a test's lifetime.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const QString& path) : previous_(QDir::currentPath()) {
    EXPECT_TRUE(QDir::setCurrent(path)) << path.toStdString();
  }
  ~WorkingDirectory() { QDir::setCurrent(previous_); }

 private:
  QString previous_;
};

// The Wine prefix lookup is for the Linux program; Windows asks its shell (windows.WindowsCareers).
#ifndef Q_OS_WIN
TEST(CareerScan, PlatformLookupFindsTheWinePrefixOfTheGameFolder) {
  test::ScratchHome home;
  QTemporaryDir scratch;
  const QString prefix = scratch.filePath("prefix");
  test::writeBytes(prefix + "/system.reg", "WINE REGISTRY Version 2\n");
  ASSERT_TRUE(QDir().mkpath(prefix + "/drive_c/Games/SH3/data/cfg"));
  const QString documents = prefix + "/drive_c/users/steamuser/Documents";
  ASSERT_TRUE(QDir().mkpath(documents + "/SH3/data/cfg/Careers/Kaleun"));
  // The platform's own documents folder holds another career that must not show.
  ASSERT_TRUE(QDir().mkpath(home.path() + "/Documents/SH3/data/cfg/Careers/Elsewhere"));
  WorkingDirectory inGame(prefix + "/drive_c/Games/SH3");
  test::RecordedMessages messages;
  Form1 form(messages);

  form.career().scan();

  EXPECT_EQ(entriesOf(form.control<ChoiceCombo>("Combo15")), QStringList({"Kaleun"}));
  EXPECT_EQ(form.career().careersRoot(), documents + "\\SH3\\data\\cfg\\Careers\\");
}
#endif

// HOME names the documents folder only outside Windows; windows.WindowsCareers asks the shell.
#ifndef Q_OS_WIN
TEST(CareerScan, PlatformLookupOutsideAPrefixUsesThePlatformDocumentsFolder) {
  test::ScratchHome home;
  ASSERT_TRUE(QDir().mkpath(home.path() + "/Documents/SH3/data/cfg/Careers/Elsewhere"));
  QTemporaryDir game;
  WorkingDirectory inGame(game.path());
  test::RecordedMessages messages;
  Form1 form(messages);

  form.career().scan();

  EXPECT_EQ(entriesOf(form.control<ChoiceCombo>("Combo15")), QStringList({"Elsewhere"}));
}
#endif

class WarningBlink : public test::CareerTest {};

TEST_F(WarningBlink, HidesAfter500AndShowsFor2000InTurn) {
  auto* timer = window.control<QTimer>("Timer1");
  auto* label = window.control<QLabel>("Label29");
  ASSERT_TRUE(timer->isActive());
  std::vector<std::pair<bool, int>> seen{{!label->isHidden(), timer->interval()}};

  for (int tick = 0; tick < 4; ++tick) {
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
    seen.emplace_back(!label->isHidden(), timer->interval());
  }

  const std::vector<std::pair<bool, int>> expected{
      {true, 500}, {false, 500}, {true, 2000}, {false, 500}, {true, 2000}};
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(timer->isActive());
}

}  // namespace
}  // namespace brakvell
