// The message seam: the real boxes, and the one message a failed write leads to.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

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

// The open message box, checked to be modal over `window`, without an icon, with the title
// and text of `message`; null when no box is open.
QMessageBox* openBox(const Message& message, const QWidget& window) {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box) return nullptr;
  EXPECT_EQ(box->windowTitle(), message.title);
  EXPECT_EQ(box->text(), message.text);
  EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
  EXPECT_EQ(box->parentWidget(), &window);
  EXPECT_TRUE(box->isModal());
  return box;
}

// The real boxes: modal, the given title and text, OK alone, no icon.
TEST(MessageBoxes, ShowsAModalBoxWithTitleTextAndOkOnly) {
  QWidget window;
  window.show();
  MessageBoxes boxes;
  boxes.setParentWidget(&window);
  bool seen = false;
  QTimer::singleShot(0, [&] {
    QMessageBox* box = openBox(test::kCountRefused, window);
    ASSERT_NE(box, nullptr);
    seen = true;
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    test::click(box->button(QMessageBox::Ok));
  });
  boxes.show(test::kCountRefused.title, test::kCountRefused.text);
  EXPECT_TRUE(seen) << "show() returned only after the box was closed";
}

// The real question: modal, no icon, 保存 (the default), 不保存 and 取消; Enter is 保存, Escape
// and the close button are 取消.
TEST(MessageBoxes, AskToSaveOffersSaveDiscardAndCancel) {
  enum class By { Click, Enter, Escape, CloseButton };
  const struct {
    const char* why;
    By by;
    const char16_t* button;  // clicked, for By::Click
    SaveAnswer answer;
  } cases[] = {{"保存 clicked", By::Click, u"保存", SaveAnswer::Save},
               {"不保存 clicked", By::Click, u"不保存", SaveAnswer::Discard},
               {"取消 clicked", By::Click, u"取消", SaveAnswer::Cancel},
               {"Enter", By::Enter, nullptr, SaveAnswer::Save},
               {"Escape", By::Escape, nullptr, SaveAnswer::Cancel},
               {"the close button", By::CloseButton, nullptr, SaveAnswer::Cancel}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    QWidget window;
    window.show();
    MessageBoxes boxes;
    boxes.setParentWidget(&window);
    bool seen = false;
    QTimer::singleShot(0, [&] {
      QMessageBox* box = openBox(test::kUnsavedQuestion, window);
      ASSERT_NE(box, nullptr);
      seen = true;
      QStringList captions;
      QPushButton* clicked = nullptr;
      for (QAbstractButton* button : box->buttons()) {
        captions.append(button->text());
        if (c.button && button->text() == QString::fromUtf16(c.button))
          clicked = qobject_cast<QPushButton*>(button);
      }
      captions.sort();
      QStringList expected{"保存", "不保存", "取消"};
      expected.sort();
      EXPECT_EQ(captions, expected);
      ASSERT_NE(box->defaultButton(), nullptr);
      EXPECT_EQ(box->defaultButton()->text(), "保存");
      switch (c.by) {
        case By::Click:
          ASSERT_NE(clicked, nullptr);
          test::click(clicked);
          break;
        case By::Enter:
          QTest::keyClick(box, Qt::Key_Return);
          break;
        case By::Escape:
          QTest::keyClick(box, Qt::Key_Escape);
          break;
        case By::CloseButton:
          box->windowHandle()->close();
          break;
      }
    });
    EXPECT_EQ(boxes.askToSave(test::kUnsavedQuestion.title, test::kUnsavedQuestion.text), c.answer);
    EXPECT_TRUE(seen) << "askToSave() returned only after the box was closed";
  }
}

}  // namespace
}  // namespace brakvell
