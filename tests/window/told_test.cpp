// What the window tells the player: messages of several lines drawn as lines, files named by
// their real paths, and a sign, with the time, that a write worked.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "app/Messages.h"
#include "support/ExpectedMessages.h"
#include "support/HeldFiles.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "support/StartedWindow.h"
#include "support/UserInput.h"
#include "window/Form1.h"
#include "window/SavedSign.h"

namespace brakvell {
namespace {

using test::Message;
using test::ScratchGame;

const QString kInUse =
    QStringLiteral("文件正被其他程序使用（例如杀毒软件、OneDrive等同步程序或游戏）：");
const QByteArray kSettings = test::toCrlf("[FATIGUE_COEF]\nSpecificFactor60=-0.1\n");

// --- Messages of several lines ----------------------------------------------------------------

// How many lines of text the box MessageBoxes shows for `text` draws: the height from its
// first row of pixels with ink to its last, in lines of its font. (Chinese glyphs of one line
// can touch those of the next: there need be no blank row between two lines.)
int drawnLines(const QString& text) {
  QWidget parent;
  MessageBoxes boxes;
  boxes.setParentWidget(&parent);
  int lines = -1;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
      const QImage drawn = label->grab().toImage();
      int first = -1;
      int last = -1;
      for (int y = 0; y < drawn.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < drawn.width() && !ink; ++x) ink = qGray(drawn.pixel(x, y)) < 128;
        if (!ink) continue;
        if (first < 0) first = y;
        last = y;
      }
      if (first >= 0)
        lines = std::max(1, qRound(double(last - first + 1) / label->fontMetrics().lineSpacing()));
    }
    box->accept();
  });
  boxes.show(QStringLiteral("你出错啦！"), text);
  return lines;
}

TEST(MultiLineMessages, EachLineIsDrawnOnALineOfItsOwn) {
  const QString first = QStringLiteral("“声望”数据输入错误！");
  const QString second = QStringLiteral("请输入0-300000之间的数");
  const QString third = QStringLiteral("所有数据未保存！");
  ASSERT_EQ(drawnLines(first), 1);
  for (const QString& separator : {QStringLiteral("\r"), QStringLiteral("\r\n")}) {
    SCOPED_TRACE(separator == "\r" ? "CR" : "CRLF");
    EXPECT_EQ(drawnLines(first + separator + second + separator + third), 3);
  }
}

// --- Real paths -------------------------------------------------------------------------------

// The program spells the settings file "./data/Cfg/basic.cfg"; the message names the file as
// it is on disk. (Another program holds it: a fault that both platforms meet alike.)
TEST(RealPaths, AFailedWriteNamesTheFileAbsoluteWithItsLetterCaseOnDisk) {
  ScratchGame game{ScratchGame::Contents::Empty};
  game.setSettings(kSettings);
  // Through another name: a rename that changes only the letter case may change nothing.
  const auto renameTo = [&](const QString& from, const QString& to) {
    QDir root(game.root());
    return root.rename(from, to + ".tmp") && root.rename(to + ".tmp", to);
  };
  ASSERT_TRUE(renameTo("data/cfg/basic.cfg", "data/cfg/Basic.CFG"));
  ASSERT_TRUE(renameTo("data/cfg", "data/CFG"));
  ASSERT_TRUE(renameTo("data", "Data"));
  ASSERT_EQ(QDir(game.root() + "/Data/CFG").entryList(QDir::Files), QStringList{"Basic.CFG"});
  test::RecordedMessages messages;
  Form1 form{messages};
  ASSERT_TRUE(test::startWindow(form, messages));
  test::HeldFiles held;
  held.hold("basic.cfg", FileOperation::Replace);

  test::click(form.control<ChoiceCheck>("Check1"));

  const QString real =
      QDir::toNativeSeparators(QFileInfo(game.root()).canonicalFilePath() + "/Data/CFG/Basic.CFG");
  const Message inUse{"出错", kInUse + real + "\r修改未保存，请稍后再试。"};
  EXPECT_EQ(messages.take(), std::vector<Message>{inUse});
}

// --- The sign that a write worked -------------------------------------------------------------

class SavedSignTest : public ::testing::Test {
 protected:
  SavedSignTest() {
    game.setSettings(kSettings);
    EXPECT_TRUE(test::startWindow(form, messages));
  }

  // The window's name as a screen reader reads it.
  QString readTitle() {
    return QAccessible::queryAccessibleInterface(&form)->text(QAccessible::Name);
  }
  // The title with the sign of a save at a time from `from` to now, as `saved` words it.
  void expectSign(const QTime& from, const QString& saved) {
    const QString title = form.windowTitle();
    const QString prefix = "BRAKVELL — " + saved + " ";
    ASSERT_TRUE(title.startsWith(prefix)) << title.toStdString();
    const QTime at = QTime::fromString(title.mid(prefix.size()), "HH:mm:ss");
    ASSERT_TRUE(at.isValid()) << title.toStdString();
    EXPECT_GE(at, QTime(from.hour(), from.minute(), from.second()));
    EXPECT_LE(at, QTime::currentTime());
    EXPECT_EQ(readTitle(), title);
  }

  ScratchGame game{ScratchGame::Contents::Empty};
  test::RecordedMessages messages;
  Form1 form{messages};
  ChoiceCheck* fatigueOff = form.control<ChoiceCheck>("Check1");
};

TEST_F(SavedSignTest, AWriteThatWorkedShowsItInTheTitleForAWhile) {
  form.savedSign().setShownFor(200);
  const QTime before = QTime::currentTime();

  test::click(fatigueOff);

  ASSERT_NE(test::readBytes(game.settingsPath()), kSettings);
  expectSign(before, "已保存");
  EXPECT_TRUE(messages.take().empty()) << "no box in the way";
  QTRY_COMPARE_WITH_TIMEOUT(form.windowTitle(), QString("BRAKVELL"), 5000);
  EXPECT_EQ(readTitle(), "BRAKVELL");
}

TEST_F(SavedSignTest, IsWordedInTheLanguageOfTheWindow) {
  const QTime before = QTime::currentTime();
  test::click(fatigueOff);
  auto* tabs = form.control<QTabWidget>("SSTab1");
  test::click(qobject_cast<QToolButton*>(tabs->cornerWidget(Qt::TopRightCorner)));

  expectSign(before, "Saved");
}

TEST_F(SavedSignTest, AFailedWriteOrAChoiceThatWritesNothingShowsNoSign) {
  test::chooseText(form.control<ChoiceCombo>("Combo1"), "VIIC");
  EXPECT_EQ(form.windowTitle(), "BRAKVELL");

  test::HeldFiles held;
  held.hold("basic.cfg", FileOperation::Replace);
  test::click(fatigueOff);

  EXPECT_EQ(messages.take().size(), 1u);
  EXPECT_EQ(form.windowTitle(), "BRAKVELL");
}

}  // namespace
}  // namespace brakvell
