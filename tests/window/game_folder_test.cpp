// The game folder of the whole program: named on the command line, chosen in the folder
// dialog (driven by keyboard as a person does), and remembered in the settings whichever way
// the window was opened.
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "profile/ProfileStore.h"
#include "support/ExpectedMessages.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "support/UserInput.h"
#include "window/Form1.h"
#include "window/Program.h"

namespace brakvell {
namespace {

using test::Message;
using test::readBytes;
using test::ScratchGame;

const Message kNotFound = test::kNoGameFolder;
const Message kNoSettingsChosen{
    QStringLiteral("出错"),
    QStringLiteral("所选目录中没有找到data/cfg/basic.cfg文件，请选择游戏目录")};

const GameFolder kChoose{GameFolder::Way::Chosen, {}};

GameFolder named(const QString& folder) { return {GameFolder::Way::Named, folder}; }

// The same folder, whatever the spelling (links, separators, drive letters under Wine).
bool sameFolder(const QString& a, const QString& b) {
  return !a.isEmpty() && !b.isEmpty() &&
         QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

// Every file below `folder`, relative to it.
QStringList filesBelow(const QString& folder) {
  QStringList files;
  const QDir dir(folder);
  for (const QFileInfo& info :
       dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
    files << info.fileName();
    if (info.isDir())
      for (const QString& below : filesBelow(info.filePath()))
        files << info.fileName() + "/" + below;
  }
  return files;
}

// Watches the whole program: on each folder dialog it runs the next of the steps given (as a
// person at the dialog), and once the window is shown it runs `onWindow` and ends the event
// loop, so that runProgram() returns.
class Person : public QObject {
 public:
  using Step = std::function<void(QFileDialog&)>;
  explicit Person(std::vector<Step> steps = {}, std::function<void(Form1&)> onWindow = {})
      : steps_(std::move(steps)), onWindow_(std::move(onWindow)) {
    qApp->installEventFilter(this);
  }
  ~Person() override { qApp->removeEventFilter(this); }

  int windowsShown() const { return windowsShown_; }
  // Each dialog's title and folder when it opened, in order.
  QStringList dialogTitles;
  QStringList dialogFolders;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
      dialogTitles << dialog->windowTitle();
      dialogFolders << dialog->directory().absolutePath();
      const size_t step = next_++;
      QPointer<QFileDialog> open(dialog);
      QMetaObject::invokeMethod(
          this,
          [this, open, step] {
            if (!open) return;
            if (step < steps_.size()) {
              steps_[step](*open);
            } else {
              ADD_FAILURE() << "a folder dialog more than expected";
              open->reject();
            }
          },
          Qt::QueuedConnection);
    } else if (auto* form = qobject_cast<Form1*>(watched)) {
      ++windowsShown_;
      QPointer<Form1> shown(form);
      QMetaObject::invokeMethod(
          this,
          [this, shown] {
            if (shown && onWindow_) onWindow_(*shown);
            QApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::vector<Step> steps_;
  std::function<void(Form1&)> onWindow_;
  size_t next_ = 0;
  int windowsShown_ = 0;
};

// Types the folder into the dialog's file name box and presses Enter; Enter once more where
// the first one only closed the box's completion list.
Person::Step chooseFolder(const QString& folder) {
  return [folder](QFileDialog& dialog) {
    QPointer<QFileDialog> open(&dialog);
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    test::typeText(name, QDir::toNativeSeparators(folder));
    for (int i = 0; i < 2 && open && open->isVisible(); ++i) QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(!open || !open->isVisible()) << "the dialog did not take " << folder.toStdString();
  };
}

// Closes the dialog with Escape.
Person::Step cancel() {
  return [](QFileDialog& dialog) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
  };
}

// The program's names as main() sets them, its settings emptied (they live in the test
// program's scratch folder, tests/support/qt_test_main.cpp), a scratch copy of the demo game
// folder, and a working directory elsewhere.
class GameFolderTest : public ::testing::Test {
 protected:
  GameFolderTest()
      : organization_(QCoreApplication::organizationName()),
        application_(QCoreApplication::applicationName()) {
    QCoreApplication::setOrganizationName(QStringLiteral("BRAKVELL"));
    QCoreApplication::setApplicationName(QStringLiteral("brakvell"));
    QSettings().clear();
    EXPECT_TRUE(elsewhere.isValid());
    QDir::setCurrent(elsewhere.path());
  }
  ~GameFolderTest() override {
    QSettings().clear();
    QCoreApplication::setOrganizationName(organization_);
    QCoreApplication::setApplicationName(application_);
  }

  // The last game folder as the settings hold it.
  static QString remembered() { return QSettings().value("lastGameFolder").toString(); }
  static void remember(const QString& folder) { QSettings().setValue("lastGameFolder", folder); }

  // A folder beside the game that is not a game folder.
  QString otherFolder() const {
    const QString folder = QDir(elsewhere.path()).filePath("other");
    QDir().mkpath(folder);
    return folder;
  }

  bool backupMade() const {
    return readBytes(game.path("data/cfg/basic.baa")) == readBytes(game.settingsPath());
  }

  QTemporaryDir elsewhere;  // before the game: its end restores the working directory first
  ScratchGame game;
  test::RecordedMessages messages;

 private:
  QString organization_, application_;
};

TEST(GameFolderArguments, NoneOneFolderOrChoose) {
  ASSERT_TRUE(gameFolderFromArguments({}));
  EXPECT_EQ(gameFolderFromArguments({})->way, GameFolder::Way::WorkingDirectory);
  const auto folder = gameFolderFromArguments({"/games/SH3"});
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->way, GameFolder::Way::Named);
  EXPECT_EQ(folder->folder, "/games/SH3");
  const auto relative = gameFolderFromArguments({"SH3 游戏"});
  ASSERT_TRUE(relative);
  EXPECT_EQ(relative->folder, "SH3 游戏");
  ASSERT_TRUE(gameFolderFromArguments({"--choose"}));
  EXPECT_EQ(gameFolderFromArguments({"--choose"})->way, GameFolder::Way::Chosen);
}

TEST(GameFolderArguments, AnythingElseIsNotUnderstood) {
  EXPECT_FALSE(gameFolderFromArguments({"--chose"}));
  EXPECT_FALSE(gameFolderFromArguments({"-x"}));
  EXPECT_FALSE(gameFolderFromArguments({"/games/SH3", "/games/SH4"}));
  EXPECT_FALSE(gameFolderFromArguments({"--choose", "/games/SH3"}));
}

// Started elsewhere on the named folder: the window opens there, the start-up's backup and
// every reaction write there, and the folder is remembered.
TEST_F(GameFolderTest, NamedFolderOpensTheWindowThereAndWritesThere) {
  const QByteArray before = game.settings();
  Person person({}, [](Form1& form) { test::click(form.control<QCheckBox>("Check1")); });

  EXPECT_EQ(runProgram(messages, named(game.root())), 0);

  EXPECT_EQ(person.windowsShown(), 1);
  EXPECT_TRUE(sameFolder(QDir::currentPath(), game.root())) << QDir::currentPath().toStdString();
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.baa")), before);
  EXPECT_NE(game.settings(), before);  // the fatigue switch wrote the game's own file
  EXPECT_EQ(ProfileStore().readValue("FATIGUE_COEF", "SpecificFactor60", game.settingsPath()),
            "-5");
  EXPECT_EQ(filesBelow(elsewhere.path()), QStringList{});
  EXPECT_TRUE(sameFolder(remembered(), game.root())) << remembered().toStdString();
}

TEST_F(GameFolderTest, NamedFolderMayBeRelative) {
  ASSERT_TRUE(QDir::setCurrent(QFileInfo(game.root()).absolutePath()));
  Person person;

  EXPECT_EQ(runProgram(messages, named("game")), 0);

  EXPECT_EQ(person.windowsShown(), 1);
  EXPECT_TRUE(backupMade());
  EXPECT_TRUE(sameFolder(remembered(), game.root()));
}

TEST_F(GameFolderTest, NamedFolderWithoutSettingsGivesTheStartUpsMessage) {
  remember(game.root());
  const QString other = otherFolder();
  Person person;

  EXPECT_EQ(runProgram(messages, named(other)), 1);

  EXPECT_EQ(messages.take(), std::vector<Message>{kNotFound});
  EXPECT_EQ(person.windowsShown(), 0);
  EXPECT_EQ(filesBelow(elsewhere.path()), QStringList{"other"});
  EXPECT_FALSE(QFileInfo::exists(game.path("data/cfg/basic.baa")));
  EXPECT_EQ(remembered(), game.root());  // only a folder the window opened on
}

TEST_F(GameFolderTest, MissingNamedFolderGivesTheStartUpsMessage) {
  Person person;

  EXPECT_EQ(runProgram(messages, named(QDir(elsewhere.path()).filePath("missing"))), 1);

  EXPECT_EQ(messages.take(), std::vector<Message>{kNotFound});
  EXPECT_EQ(person.windowsShown(), 0);
  EXPECT_TRUE(sameFolder(QDir::currentPath(), elsewhere.path()));
  EXPECT_EQ(filesBelow(elsewhere.path()), QStringList{});
  EXPECT_EQ(remembered(), "");
}

// Started in the game folder with no argument: as before, and the folder is remembered too.
TEST_F(GameFolderTest, WorkingDirectoryIsRemembered) {
  ASSERT_TRUE(QDir::setCurrent(game.root()));
  Person person;

  EXPECT_EQ(runProgram(messages), 0);

  EXPECT_EQ(person.windowsShown(), 1);
  EXPECT_TRUE(backupMade());
  EXPECT_TRUE(sameFolder(remembered(), game.root()));
}

// The first choice: the dialog opens at the home folder; the chosen folder opens the window,
// takes the writes and is remembered.
TEST_F(GameFolderTest, ChosenFolderOpensTheWindowAndIsRemembered) {
  Person person({chooseFolder(game.root())});

  EXPECT_EQ(runProgram(messages, kChoose), 0);

  EXPECT_EQ(person.dialogTitles, QStringList{"选择游戏目录"});
  ASSERT_EQ(person.dialogFolders.size(), 1);
  EXPECT_TRUE(sameFolder(person.dialogFolders[0], QDir::homePath()));
  EXPECT_EQ(person.windowsShown(), 1);
  EXPECT_TRUE(sameFolder(QDir::currentPath(), game.root()));
  EXPECT_TRUE(backupMade());
  EXPECT_EQ(filesBelow(elsewhere.path()), QStringList{});
  EXPECT_TRUE(sameFolder(remembered(), game.root())) << remembered().toStdString();
}

// Whichever way the window was opened last, the dialog opens at that folder.
TEST_F(GameFolderTest, DialogOpensAtTheFolderOpenedLast) {
  {
    Person person;
    ASSERT_EQ(runProgram(messages, named(game.root())), 0);
  }
  ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
  Person person({cancel()});

  EXPECT_EQ(runProgram(messages, kChoose), 1);

  ASSERT_EQ(person.dialogFolders.size(), 1);
  EXPECT_TRUE(sameFolder(person.dialogFolders[0], game.root()))
      << person.dialogFolders[0].toStdString();
}

// A folder without settings is refused with a message, and the dialog asks again, at it.
TEST_F(GameFolderTest, FolderWithoutSettingsIsRefusedAndAskedAgain) {
  const QString other = otherFolder();
  Person person({chooseFolder(other), chooseFolder(game.root())});

  EXPECT_EQ(runProgram(messages, kChoose), 0);

  EXPECT_EQ(messages.take(), std::vector<Message>{kNoSettingsChosen});
  EXPECT_EQ(person.dialogTitles, QStringList({"选择游戏目录", "选择游戏目录"}));
  ASSERT_EQ(person.dialogFolders.size(), 2);
  EXPECT_TRUE(sameFolder(person.dialogFolders[1], other));
  EXPECT_EQ(person.windowsShown(), 1);
  EXPECT_TRUE(backupMade());
  EXPECT_EQ(filesBelow(elsewhere.path()), QStringList{"other"});
  EXPECT_TRUE(sameFolder(remembered(), game.root()));
}

// Cancelling ends the program: status 1, no message, no window, nothing written or remembered.
TEST_F(GameFolderTest, CancellingEndsTheProgram) {
  remember(otherFolder());
  Person person({chooseFolder(game.path("data")), cancel()});

  EXPECT_EQ(runProgram(messages, kChoose), 1);

  EXPECT_EQ(messages.take(), std::vector<Message>{kNoSettingsChosen});
  EXPECT_EQ(person.dialogFolders.size(), 2);
  EXPECT_EQ(person.windowsShown(), 0);
  EXPECT_TRUE(sameFolder(QDir::currentPath(), elsewhere.path()));
  EXPECT_FALSE(QFileInfo::exists(game.path("data/cfg/basic.baa")));
  EXPECT_TRUE(sameFolder(remembered(), otherFolder()));
}

TEST_F(GameFolderTest, CancellingTheFirstDialogEndsTheProgram) {
  Person person({cancel()});

  EXPECT_EQ(runProgram(messages, kChoose), 1);

  EXPECT_EQ(person.dialogFolders.size(), 1);
  EXPECT_EQ(person.windowsShown(), 0);
  EXPECT_EQ(remembered(), "");
}

// The settings file in the letter case the game's installer chose is found as the start-up
// finds it.
TEST_F(GameFolderTest, ChosenFolderMatchesTheSettingsFileInAnyLetterCase) {
  ASSERT_TRUE(QDir(game.root()).rename("data/cfg/basic.cfg", "data/cfg/Basic.cfg"));
  ASSERT_TRUE(QDir(game.root()).rename("data/cfg", "data/Cfg"));
  ASSERT_TRUE(QDir(game.root()).rename("data", "Data"));
  const QString settings = game.path("Data/Cfg/Basic.cfg");
  const QByteArray before = readBytes(settings);
  Person person({chooseFolder(game.root())});

  EXPECT_EQ(runProgram(messages, kChoose), 0);

  EXPECT_EQ(person.windowsShown(), 1);
  EXPECT_EQ(readBytes(game.path("Data/Cfg/basic.baa")), before);
  EXPECT_TRUE(sameFolder(remembered(), game.root()));
}

}  // namespace
}  // namespace brakvell
