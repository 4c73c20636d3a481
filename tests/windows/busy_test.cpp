// Files held by another program as scanners, indexers and sync clients hold them, for real:
// a handle this test opens without FILE_SHARE_DELETE blocks MoveFileExW as another
// process's does. Released after a moment the write goes through; held for good the write
// fails as in use, with every file as it was and nothing left behind.
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "KnownFolder.h"
#include "app/ChoiceWidgets.h"
#include "app/EditorContext.h"
#include "career/CareerEditor.h"
#include "career/DocumentsFolder.h"
#include "profile/BusyRetry.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileStore.h"
#include "support/CareerFixtures.h"
#include "support/ExpectedMessages.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "support/StartedWindow.h"
#include "support/UserInput.h"
#include "window/Form1.h"

namespace brakvell {
namespace {

using test::Message;
using test::readBytes;
using test::ScratchGame;

const QByteArray kSettings = "[GAME]\r\nDifficulty=50\r\n";

// One handle on a file, as a scanner opens it: reading, and sharing reading and writing
// but not deletion (unless told otherwise); closed by release(), after a moment from a
// thread of its own, or at the end.
class Holder {
 public:
  explicit Holder(const QString& path, DWORD access = GENERIC_READ,
                  DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE) {
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    handle_ = CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), access, share, nullptr,
                          OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(handle_.load(), INVALID_HANDLE_VALUE) << "cannot hold " << path.toStdString();
  }
  ~Holder() {
    if (thread_.joinable()) thread_.join();
    release();
  }
  void releaseAfter(int milliseconds) {
    thread_ = std::thread([this, milliseconds] {
      std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
      release();
    });
  }
  void release() {
    const HANDLE handle = handle_.exchange(INVALID_HANDLE_VALUE);
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }

 private:
  std::atomic<HANDLE> handle_{INVALID_HANDLE_VALUE};
  std::thread thread_;
};

class HeldByAnother : public ::testing::Test {
 protected:
  void SetUp() override { game.setSettings(kSettings); }
  QStringList cfgFolder() const {
    return QDir(game.path("data/cfg")).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }
  ScratchGame game{ScratchGame::Contents::Empty};
  ProfileStore store;
};

TEST_F(HeldByAnother, AFileReleasedAfterAMomentIsWritten) {
  for (const int moment : {50, 300}) {
    SCOPED_TRACE(moment);
    Holder holder(game.settingsPath());
    holder.releaseAfter(moment);
    const QByteArray value = QByteArray::number(moment);
    EXPECT_TRUE(store.writeValue("GAME", "Difficulty", value, ".\\data\\cfg\\basic.cfg"));
    EXPECT_TRUE(store.takeFailures().empty());
    EXPECT_EQ(game.settings(), "[GAME]\r\nDifficulty=" + value + "\r\n");
    EXPECT_EQ(cfgFolder(), QStringList{"basic.cfg"});
  }
}

// The window's message, the settings as they were, and no temporary file.
TEST_F(HeldByAnother, AFileHeldForGoodIsReportedAsInUseAndStaysAsItWas) {
  Holder holder(game.settingsPath());
  test::RecordedMessages messages;
  Form1 form{messages};

  form.context().react([&] {
    form.context().profile().writeValue("GAME", "Difficulty", "70", "./data/Cfg/basic.cfg");
  });

  const QString text = "文件正被其他程序使用（例如杀毒软件、OneDrive等同步程序或游戏）：" +
                       test::settingsInMessages() + "\r修改未保存，请稍后再试。";
  EXPECT_EQ(messages.take(), std::vector<Message>{Message({"出错", text})});
  EXPECT_EQ(game.settings(), kSettings);
  EXPECT_EQ(cfgFolder(), QStringList{"basic.cfg"}) << "nothing left behind";
}

// Two files of one reaction, the second held for good: the first gets its bytes back.
TEST_F(HeldByAnother, APairWithItsSecondFileHeldIsNotTorn) {
  const QByteArray careers = "[CAREER 000]\r\nRenown=100\r\n";
  const QByteArray patrols = "[PATROL 000]\r\nNbMedalsUboat=1\r\n";
  test::writeBytes(game.path("career/careers.cfg"), careers);
  test::writeBytes(game.path("career/patrols.cfg"), patrols);
  Holder holder(game.path("career/patrols.cfg"));

  store.beginReaction();
  store.writeValue("CAREER 000", "Renown", "9999", game.path("career/careers.cfg"));
  store.writeValue("PATROL 000", "NbMedalsUboat", "9", game.path("career/patrols.cfg"));
  const std::vector<WriteFailure> failures = store.endReaction();

  ASSERT_EQ(failures.size(), 1u);
  EXPECT_TRUE(failures[0].busy);
  EXPECT_EQ(failures[0].file, game.path("career/patrols.cfg"));
  EXPECT_EQ(readBytes(game.path("career/careers.cfg")), careers);
  EXPECT_EQ(readBytes(game.path("career/patrols.cfg")), patrols);
  EXPECT_EQ(QDir(game.path("career")).entryList(QDir::Files),
            QStringList({"careers.cfg", "patrols.cfg"}));
}

// The new temporary file, grabbed as a scanner grabs every new file: the move waits for it.
// Held for good, it is removed by a later write once it is free.
TEST_F(HeldByAnother, TheNewTemporaryFileGrabbedIsWaitedForAndNeverLeftBehind) {
  std::unique_ptr<Holder> grabbed;
  int moment = 300;
  setBusySeam([&](FileOperation operation, const QString&) {
    if (operation != FileOperation::Replace || grabbed) return false;
    const QStringList temporary = QDir(game.path("data/cfg")).entryList({"basic.cfg.*.tmp"});
    if (temporary.size() != 1) return false;
    grabbed = std::make_unique<Holder>(game.path("data/cfg/" + temporary[0]));
    if (moment > 0) grabbed->releaseAfter(moment);
    return false;  // the real move meets the real handle
  });

  EXPECT_TRUE(store.writeValue("GAME", "Difficulty", "60", ".\\data\\cfg\\basic.cfg"));
  EXPECT_EQ(game.settings(), "[GAME]\r\nDifficulty=60\r\n");
  EXPECT_EQ(cfgFolder(), QStringList{"basic.cfg"});

  grabbed.reset();
  moment = 0;
  EXPECT_FALSE(store.writeValue("GAME", "Difficulty", "70", ".\\data\\cfg\\basic.cfg"));
  const std::vector<WriteFailure> failures = store.takeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_TRUE(failures[0].busy);
  EXPECT_EQ(game.settings(), "[GAME]\r\nDifficulty=60\r\n");
  setBusySeam({});
  grabbed->release();
  EXPECT_TRUE(store.writeValue("GAME", "Difficulty", "80", ".\\data\\cfg\\basic.cfg"));
  EXPECT_EQ(cfgFolder(), QStringList{"basic.cfg"}) << "the held one is gone too";
}

// Windows' own profile functions read a file whose holder may delete it; so does the program.
TEST_F(HeldByAnother, AHolderThatMayDeleteTheFileKeepsNoReadFromIt) {
  Holder holder(game.settingsPath(), GENERIC_READ | DELETE,
                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  EXPECT_EQ(store.readValue("GAME", "Difficulty", ".\\data\\cfg\\basic.cfg"), "50");
  EXPECT_TRUE(store.copyFile("./data/cfg/basic.cfg", "./data/cfg/basic.baa"));
  EXPECT_EQ(readBytes(game.path("data/cfg/basic.baa")), kSettings);
}

// A holder that shares no reading: the read waits for it, or says the file is in use.
TEST_F(HeldByAnother, AReadWaitsForAHolderThatSharesNothing) {
  {
    Holder holder(game.settingsPath(), GENERIC_READ, 0);
    holder.releaseAfter(50);
    EXPECT_EQ(store.readValue("GAME", "Difficulty", ".\\data\\cfg\\basic.cfg"), "50");
  }
  Holder holder(game.settingsPath(), GENERIC_READ, 0);
  EXPECT_EQ(store.whyUnreadable(".\\data\\cfg\\basic.cfg"), inUseReason());
}

// At the first start a settings file held for good is in use, not missing.
TEST_F(HeldByAnother, AtTheFirstStartAHeldSettingsFileIsInUseNotMissing) {
  Holder holder(game.settingsPath(), GENERIC_READ, 0);
  test::RecordedMessages messages;
  Form1 form{messages};
  form.career().setDocumentsFolder(std::make_unique<FixedDocumentsFolder>(game.documentsPath()));
  EXPECT_FALSE(test::startWindow(form, messages, {test::settingsInUseAtStart()}));
  EXPECT_FALSE(QFileInfo::exists(game.path("data/cfg/basic.baa")));
}

// The tool waits for a file held for a moment, and says "in use" of one held for good.
TEST_F(HeldByAnother, TheToolWaitsAndSaysInUse) {
  const auto set = [](const QString& value) {
    QProcess tool;
    tool.start(QStringLiteral(BRAKVELL_BIN_DIR "/brakvell-profile"),
               {"set", "GAME", "Difficulty", value, "./data/cfg/basic.cfg"});
    EXPECT_TRUE(tool.waitForFinished(60000));
    return std::pair(tool.exitCode(), tool.readAllStandardError());
  };
  {
    Holder holder(game.settingsPath());
    holder.releaseAfter(300);
    EXPECT_EQ(set("60"), std::pair(0, QByteArray()));
    EXPECT_EQ(game.settings(), "[GAME]\r\nDifficulty=60\r\n");
  }
  Holder holder(game.settingsPath());
  const auto [status, error] = set("70");
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(error.contains("in use by another program")) << error.toStdString();
  EXPECT_EQ(game.settings(), "[GAME]\r\nDifficulty=60\r\n");
  EXPECT_EQ(cfgFolder(), QStringList{"basic.cfg"});
}

// A career save on the real window, the patrol file held for good: neither file changes.
TEST(HeldCareer, ASaveWithThePatrolFileHeldChangesNeitherFile) {
  test::CareerWindow window;
  const QByteArray careers = test::careerFile(1);
  const QByteArray patrols = test::toCrlf(test::patrolFile(1));
  window.addCareer("Kaleun", careers, patrols);
  window.scan();
  window.choose("Combo15", "Kaleun");
  test::chooseRow(window.control<ChoiceList>("List2"), 0);
  test::replaceText(window.control<QLineEdit>("Text5"), "777");
  Holder holder(window.patrolFilePath("Kaleun"));

  test::click(window.control<QPushButton>("Command4"));

  EXPECT_EQ(window.messages.take(),
            std::vector<Message>({{"出错", EditorContext::inUseLine(test::shownPath(
                                               window.form.career().patrolFilePath())) +
                                               "\r修改未保存，请稍后再试。"}}));
  EXPECT_EQ(readBytes(window.careerFilePath("Kaleun")), careers);
  EXPECT_EQ(readBytes(window.patrolFilePath("Kaleun")), patrols);
  EXPECT_EQ(QDir(window.careerFolder("Kaleun")).entryList(QDir::Files | QDir::Hidden),
            QStringList({"careers.cfg", "patrols.cfg"}));
}

// Controlled folder access refuses the documents folder only: the hint names it there.
TEST(ControlledFolder, TheHintNamesItForFilesInTheDocumentsFolderAlone) {
  const QString documents = test::knownFolder(FOLDERID_Documents);
  ASSERT_FALSE(documents.isEmpty());
  const QString career = documents + "\\SH3\\data\\cfg\\Careers\\Kaleun/careers.cfg";
  const QString hint = test::kReadOnlyHint;
  EXPECT_TRUE(inControlledFolder(career));
  EXPECT_EQ(
      EditorContext::permissionHint(career),
      hint + "\r如果开启了Windows安全中心的“受控制文件夹的访问”，请允许本程序访问“文档”文件夹");
  for (const QString& elsewhere :
       {QString("./data/cfg/basic.cfg"), documents + "x\\careers.cfg", QString("C:\\SH3\\a.cfg")}) {
    EXPECT_FALSE(inControlledFolder(elsewhere)) << elsewhere.toStdString();
    EXPECT_EQ(EditorContext::permissionHint(elsewhere), hint);
  }
}

}  // namespace
}  // namespace brakvell
