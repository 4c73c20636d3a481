// Careers under Wine for a program that Proton runs in a prefix of its own (a Steam shortcut):
// those of the game's own prefix in its Steam library on the Unix side, reached through Z:.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <windows.h>

#include "app/ChoiceWidgets.h"
#include "career/CareerEditor.h"
#include "career/DocumentsFolder.h"
#include "support/CareerFixtures.h"
#include "support/ScratchGame.h"
#include "support/UserInput.h"
#include "windows/KnownFolder.h"
#include "windows/WinePaths.h"

namespace brakvell {
namespace {

using test::readBytes;
using test::writeBytes;

QString shellDocuments() { return test::knownFolder(FOLDERID_Documents); }

// A folder outside every prefix, as a Steam library is: in the Unix temporary folder.
QString unixScratchTemplate() {
  QString unixTemp = qEnvironmentVariable("TMPDIR");
  if (!unixTemp.startsWith(u'/')) unixTemp = QStringLiteral("/tmp");
  return QStringLiteral("Z:") + unixTemp + QStringLiteral("/brakvell-steam-XXXXXX");
}

QByteArray manifest(int id, const QByteArray& installDir) {
  const QByteArray number = QByteArray::number(id);
  return "\"AppState\"\n{\n\t\"appid\"\t\t\"" + number + "\"\n\t\"name\"\t\t\"" + installDir +
         "\"\n\t\"installdir\"\t\t\"" + installDir + "\"\n\t\"StateFlags\"\t\t\"4\"\n}\n";
}

// A Steam library with the game in steamapps/common/SH3 and two Proton prefixes: 100 of
// another game (listed first), and 300, the game's own as its app manifest says. The game
// folder is the working directory, as when the shortcut starts the program in it.
class SteamShortcut : public ::testing::Test {
 protected:
  SteamShortcut() : previousDir_(QDir::currentPath()), winePrefix_(qgetenv("WINEPREFIX")) {}
  ~SteamShortcut() override {
    QDir::setCurrent(previousDir_);
    qputenv("WINEPREFIX", winePrefix_);
  }

  void SetUp() override {
    ASSERT_TRUE(library_.isValid()) << library_.errorString().toStdString();
    writeBytes(gameFolder() + "/data/cfg/basic.cfg",
               readBytes(test::sourcePath("demo/game/data/cfg/basic.cfg")));
    writeBytes(steamapps() + "/appmanifest_100.acf", manifest(100, "Other Game"));
    writeBytes(steamapps() + "/appmanifest_300.acf", manifest(300, "SH3"));
    for (int id : {100, 300}) ASSERT_TRUE(QDir().mkpath(documents(id)));
    ASSERT_TRUE(QDir::setCurrent(gameFolder()));
  }

  QString unixScratch() const { return library_.path(); }  // the library's folder
  QString steamapps() const { return unixScratch() + "/steamapps"; }
  QString gameFolder() const { return steamapps() + "/common/SH3"; }
  QString documents(int id) const {
    return steamapps() + "/compatdata/" + QString::number(id) +
           "/pfx/drive_c/users/steamuser/Documents";
  }
  QString careerFolder(int id, const QString& name) const {
    return documents(id) + "/SH3/data/cfg/Careers/" + name;
  }
  void addCareer(int id, const QString& name, int records) const {
    writeBytes(careerFolder(id, name) + "/careers.cfg", test::careerFile(records));
    writeBytes(careerFolder(id, name) + "/patrols.cfg", test::patrolFile(records));
  }

  test::ScratchHome home;  // the career backups

 private:
  QString previousDir_;
  QByteArray winePrefix_;
  QTemporaryDir library_{unixScratchTemplate()};
};

TEST_F(SteamShortcut, TheGamesPrefixHoldsTheCareersAndTheSave) {
  addCareer(100, "Kaleun", 1);
  addCareer(300, "Kaleun", 2);
  const QByteArray careers100 = readBytes(careerFolder(100, "Kaleun") + "/careers.cfg");
  const QByteArray patrols100 = readBytes(careerFolder(100, "Kaleun") + "/patrols.cfg");
  ASSERT_TRUE(gameFolder().startsWith("Z:/"));

  EXPECT_EQ(systemDocumentsFolder()->path(), QDir::toNativeSeparators(documents(300)));

  test::RecordedMessages messages;
  Form1 form(messages);
  form.career().scan();
  EXPECT_EQ(form.career().careersRoot(),
            QDir::toNativeSeparators(documents(300)) + "\\SH3\\data\\cfg\\Careers\\");
  test::chooseText(form.control<ChoiceCombo>("Combo15"), "Kaleun", test::By::Keyboard);
  // The second record is only in the game's prefix's career.
  auto* records = form.control<ChoiceList>("List2");
  ASSERT_EQ(records->count(), 2);
  test::chooseRow(records, 1);
  test::replaceText(form.control<QLineEdit>("Text5"), "1234");
  test::click(form.control<QPushButton>("Command4"));

  EXPECT_EQ(messages.take(), std::vector<test::Message>{});
  EXPECT_EQ(readBytes(careerFolder(300, "Kaleun") + "/careers.cfg"),
            test::withValues(test::careerFile(2), "CAREER 001", {{"Renown", "1234"}}));
  EXPECT_EQ(readBytes(careerFolder(300, "Kaleun") + "/patrols.cfg"),
            test::withValues(test::patrolFile(2), "PATROL 001", {{"AssignQual", "YES"}}));
  EXPECT_EQ(readBytes(careerFolder(100, "Kaleun") + "/careers.cfg"), careers100);
  EXPECT_EQ(readBytes(careerFolder(100, "Kaleun") + "/patrols.cfg"), patrols100);
}

// A shortcut's start folder may name the game folder by its short names.
TEST_F(SteamShortcut, TheGameFolderSpelledOtherwiseFindsTheSamePrefix) {
  addCareer(300, "Kaleun", 1);
  const QString shortFolder = test::shortPathOf(gameFolder());
  ASSERT_NE(QDir::fromNativeSeparators(shortFolder), gameFolder());
  ASSERT_TRUE(QDir::setCurrent(shortFolder));

  EXPECT_EQ(systemDocumentsFolder()->path(), QDir::toNativeSeparators(documents(300)));
}

TEST_F(SteamShortcut, WithoutCareersInAnyPrefixItsOwnDocumentsServe) {
  const QString documents = shellDocuments();
  ASSERT_FALSE(documents.isEmpty());

  EXPECT_EQ(systemDocumentsFolder()->path(), documents);

  test::RecordedMessages messages;
  Form1 form(messages);
  form.career().scan();
  EXPECT_EQ(form.career().careersRoot(), documents + "\\SH3\\data\\cfg\\Careers\\");
}

TEST_F(SteamShortcut, AnotherGamesPrefixServesWhenTheGamesOwnHasNoCareers) {
  addCareer(100, "Kaleun", 1);

  EXPECT_EQ(systemDocumentsFolder()->path(), QDir::toNativeSeparators(documents(100)));
}

// Where Wine does not hand WINEPREFIX on, the game's Wine prefix is the only one without
// careers that the POSIX program would take; this one has a documents folder of its own.
TEST_F(SteamShortcut, TheGamesWinePrefixWithoutCareersLeavesItsOwnDocuments) {
  qunsetenv("WINEPREFIX");
  const QString winePrefix = unixScratch() + "/wine";
  const QString documents = winePrefix + "/drive_c/users/steamuser/Documents";
  writeBytes(winePrefix + "/system.reg", "WINE REGISTRY Version 2\n");
  ASSERT_TRUE(QDir().mkpath(documents));
  ASSERT_TRUE(QDir().mkpath(winePrefix + "/drive_c/Games/SH3/data/cfg"));
  ASSERT_TRUE(QDir::setCurrent(winePrefix + "/drive_c/Games/SH3"));

  EXPECT_EQ(systemDocumentsFolder()->path(), shellDocuments());

  writeBytes(documents + "/SH3/data/cfg/Careers/Mine/careers.cfg", test::careerFile(1));
  EXPECT_EQ(systemDocumentsFolder()->path(), QDir::toNativeSeparators(documents));
}

// Its own prefix (WINEPREFIX, which Wine hands on from the Unix side) comes first, as on
// Linux; this program reaches it through the shell's documents folder.
TEST_F(SteamShortcut, CareersInItsOwnPrefixAreTheShellsDocumentsFolder) {
  ASSERT_FALSE(qgetenv("WINEPREFIX").isEmpty()) << "Wine hands WINEPREFIX on";
  addCareer(300, "Kaleun", 1);
  const QString ownPrefix = steamapps() + "/compatdata/400/pfx";
  writeBytes(ownPrefix + "/drive_c/users/steamuser/Documents/SH3/data/cfg/Careers/Mine/careers.cfg",
             test::careerFile(1));
  // As Proton sets it, with a trailing slash.
  qputenv("WINEPREFIX", ownPrefix.mid(2).toUtf8() + "/");

  EXPECT_EQ(systemDocumentsFolder()->path(), shellDocuments());
}

}  // namespace
}  // namespace brakvell
