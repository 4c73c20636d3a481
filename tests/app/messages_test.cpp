// The message seam: the real boxes, and the one message a failed write leads to.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "support/ExpectedMessages.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "support/Unprivileged.h"
#include "support/UserInput.h"
#include "window/Form1.h"

namespace brakvell {
namespace {

using test::Message;

const QString kSettings = "./data/Cfg/basic.cfg";
// A folder stands where these files would be, so that no write to them can land.
const QString kBlocked = "./data/cfg/blocked.cfg";
const QString kAlsoBlocked = "./data/also blocked.cfg";

Message writeFailed(const QString& file) { return test::writeFailure(test::shownPath(file)); }

class WriteFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(kBlocked));
    ASSERT_TRUE(QDir().mkpath(kAlsoBlocked));
  }
  test::ScratchGame game;
  test::RecordedMessages messages;
  Form1 form{messages};
};

TEST_F(WriteFailure, AUsersChoiceWhoseWriteFailsShowsOneMessage) {
  auto* check = form.control<ChoiceCheck>("Check2");
  form.context().onChoice(check, [&] {
    form.context().profile().writeValue("GAME", "Difficulty", "70", kSettings);
    form.context().profile().writeValue("GAME", "Difficulty", "70", kBlocked);
    form.context().profile().writeValue("GAME", "Version", "2", kBlocked);
  });
  const QByteArray before = game.settings();

  test::click(check);

  EXPECT_EQ(messages.take(), std::vector<Message>{writeFailed(kBlocked)});
  EXPECT_TRUE(QFileInfo(kBlocked).isDir());
  EXPECT_EQ(QDir(kBlocked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
  // A reaction's writes land whole or not at all.
  EXPECT_EQ(game.settings(), before) << "the other file's write must not land alone";
}

TEST_F(WriteFailure, OneMessageNamesTheFirstFailedFileOfTheWholeReaction) {
  form.context().react([&] {
    form.context().profile().writeValue("A", "k", "1", kAlsoBlocked);
    form.context().react([&] {
      form.context().profile().writeValue("A", "k", "1", kBlocked);
    });  // nested, shares the edit
    EXPECT_TRUE(messages.take().empty()) << "reported when the outermost reaction ends";
  });
  EXPECT_EQ(messages.take(), std::vector<Message>{writeFailed(kAlsoBlocked)});
}

TEST_F(WriteFailure, AFailureOfAWriteOutsideAReactionIsReportedByTheNext) {
  EXPECT_FALSE(form.context().profile().writeValue("A", "k", "1", kBlocked));
  form.context().react([&] {
    form.context().react([] {});
    EXPECT_TRUE(messages.take().empty()) << "reported when the outermost reaction ends";
    form.context().profile().writeValue("A", "k", "1", kAlsoBlocked);
  });
  EXPECT_EQ(messages.take(), std::vector<Message>{writeFailed(kBlocked)}) << "the earlier one";
  form.context().react([] {});
  EXPECT_TRUE(messages.take().empty()) << "reported once";
}

TEST_F(WriteFailure, AReactionWhoseWritesLandShowsNothing) {
  form.context().react(
      [&] { form.context().profile().writeValue("GAME", "Difficulty", "70", kSettings); });
  EXPECT_TRUE(messages.take().empty());
  EXPECT_EQ(form.context().profile().readValue("GAME", "Difficulty", kSettings), "70");
}

// A read-only settings file, refused for real: the write runs as an ordinary user.
TEST(ReadOnlySettings, TheMessageAsksToCheckTheFile) {
  test::ScratchGame game;
  test::shareWithOthers(game.root());
  ASSERT_TRUE(QFile::setPermissions(game.settingsPath(), QFile::ReadOwner | QFile::ReadUser |
                                                             QFile::ReadGroup | QFile::ReadOther));
  const QByteArray before = game.settings();
  test::RecordedMessages messages;
  Form1 form{messages};
  enum { Shown, NoMessage, WrongMessage };
  const Message expected = test::writeFailure(test::settingsInMessages(), true);
  const int result = test::runUnprivileged([&] {
    form.context().react(
        [&] { form.context().profile().writeValue("GAME", "Difficulty", "70", kSettings); });
    const std::vector<Message> shown = messages.take();
    if (shown.size() != 1) return int(NoMessage);
    return int(shown.front() == expected ? Shown : WrongMessage);
  });
  EXPECT_EQ(result, Shown);
  EXPECT_EQ(game.settings(), before);
}

// The real boxes: modal, the given title and text, OK alone, no icon.
TEST(MessageBoxes, ShowsAModalBoxWithTitleTextAndOkOnly) {
  QWidget window;
  window.show();
  MessageBoxes boxes;
  boxes.setParentWidget(&window);
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen = true;
    EXPECT_EQ(box->windowTitle(), test::kCountRefused.title);
    EXPECT_EQ(box->text(), test::kCountRefused.text);
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->parentWidget(), &window);
    EXPECT_TRUE(box->isModal());
    test::click(box->button(QMessageBox::Ok));
  });
  boxes.show(test::kCountRefused.title, test::kCountRefused.text);
  EXPECT_TRUE(seen) << "show() returned only after the box was closed";
}

}  // namespace
}  // namespace brakvell
