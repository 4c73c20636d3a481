// Every English caption fits its control, measured with the control's own font against its
// box in the English window's places; built twice, to run at 96 dpi and again at 1.5 times
// the size (BRAKVELL_TEST_SCALE).
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "app/Language.h"
#include "support/LanguageScope.h"
#include "support/StartedWindow.h"
#include "support/WindowTest.h"
#include "window/WindowContents.h"
#include "window/WindowFont.h"

namespace brakvell {
namespace {

// The scale of this build's run, set before the test main makes its QApplication.
#ifdef BRAKVELL_TEST_SCALE
const double kScale = [] {
  qputenv("QT_SCALE_FACTOR", BRAKVELL_TEST_SCALE);
  return QByteArray(BRAKVELL_TEST_SCALE).toDouble();
}();
#else
const double kScale = 1.0;
#endif

// The instructions wrap; each may take the height down to the next control below it.
const QStringList kInstructions{"Label9", "Label10", "Label11"};

int advance(const QWidget* control, const QString& text) {
  return QFontMetrics(control->font()).horizontalAdvance(text);
}

int pixels(int twips) { return qRound(double(twips) / kTwipsPerPixel); }

const std::vector<ControlSpec>& englishPlaces() { return windowContents(Language::English); }

// The top of the nearest control below `row` on its page, in its container, that overlaps
// it side by side; the page's bottom when there is none.
int roomBelow(const ControlSpec& row, int pageBottom) {
  int bottom = pageBottom;
  for (const ControlSpec& other : englishPlaces()) {
    if (other.page != row.page || other.frame != row.frame || other.top <= row.top) continue;
    if (other.left >= row.left + row.width || other.left + other.width <= row.left) continue;
    bottom = qMin(bottom, pixels(other.top));
  }
  return bottom - pixels(row.top);
}

// The width a label's line has before the nearest control to its right across its middle
// covers it (the tables let some labels run under the box beside them).
int roomBeside(const ControlSpec& row) {
  int right = row.left + row.width;
  for (const ControlSpec& other : englishPlaces()) {
    if (other.page != row.page || other.frame != row.frame || other.kind == ControlKind::Line)
      continue;
    const int line = row.top + row.height / 2;
    if (other.left <= row.left || other.top > line || other.top + other.height < line) continue;
    right = qMin(right, other.left);
  }
  return pixels(right) - pixels(row.left);
}

struct EnglishWindow {
  test::LanguageScope scope;
  bool english = setLanguage(Language::English);
  test::ScratchWindow window;
};

class EnglishFits : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(english.english);
    ASSERT_TRUE(test::startWindow(english.window));
    english.window.reach();
    // Each page shown once, as a player goes through them.
    for (int page = tabs->count() - 1; page >= 0; --page) {
      tabs->setCurrentIndex(page);
      QCoreApplication::processEvents();
    }
  }

  EnglishWindow english;
  Form1& form = english.window.form;
  QTabWidget* tabs = form.control<QTabWidget>("SSTab1");
};

TEST_F(EnglishFits, AtTheScaleOfThisRun) {
  EXPECT_DOUBLE_EQ(form.devicePixelRatioF(), kScale);
  EXPECT_EQ(form.size(), QSize(505, 352));
}

TEST_F(EnglishFits, EveryLabelOnOneLineOrTheInstructionsAboveTheNextControl) {
  const int pageBottom = tabs->currentWidget()->height();
  for (const ControlSpec& row : englishPlaces()) {
    if (row.kind != ControlKind::Label) continue;
    auto* label = form.control<QLabel>(row.name);
    // The date's 年 and 月, which have no word in English.
    if (!row.visible) {
      EXPECT_FALSE(label->isVisibleTo(&form)) << row.name.toStdString();
      continue;
    }
    const QString text = label->text();
    SCOPED_TRACE(row.name.toStdString() + ": " + text.toStdString());
    if (kInstructions.contains(row.name)) {
      EXPECT_LE(label->heightForWidth(pixels(row.width)), roomBelow(row, pageBottom));
      continue;
    }
    EXPECT_LE(advance(label, text), label->contentsRect().width());
    EXPECT_LE(advance(label, text), roomBeside(row));
    EXPECT_LE(QFontMetrics(label->font()).height(), pixels(row.height) + 2);
  }
}

TEST_F(EnglishFits, TheControlsInFramesInTheEnglishPlaces) {
  for (const ControlSpec& row : englishPlaces()) {
    if (row.frame.isEmpty() || row.kind == ControlKind::Line || !row.visible) continue;
    auto* control = form.control<QWidget>(row.name);
    SCOPED_TRACE(row.name.toStdString());
    EXPECT_EQ(control->x(), pixels(row.left));
    EXPECT_EQ(control->y(), pixels(row.top));
    EXPECT_EQ(control->width(), pixels(row.width));
  }
}

// The tables' Chinese fonts draw Latin letters as typed and "…" as three centred dots.
TEST_F(EnglishFits, LatinTextInTheLatinFontAtTheTablesSizes) {
  const QString latin = QFontInfo(form.font()).family();
  EXPECT_EQ(latin, latinFamily());
  for (const ControlSpec& row : englishPlaces()) {
    auto* control = form.control<QWidget>(row.name);
    SCOPED_TRACE(row.name.toStdString());
    EXPECT_EQ(QFontInfo(control->font()).family(), latin);
  }
  EXPECT_EQ(form.control<QLabel>("Label8")->font().pointSizeF(), 18);
  EXPECT_TRUE(form.control<QLabel>("Label8")->font().bold());
  EXPECT_EQ(form.control<QLabel>("Label1")->font().pointSizeF(), 10.5);
  EXPECT_TRUE(form.control<QLabel>("Label29")->font().bold());
}

TEST_F(EnglishFits, EveryFrameCaptionInsideItsFrame) {
  for (const ControlSpec& row : englishPlaces()) {
    if (row.kind != ControlKind::Frame || row.text.isEmpty()) continue;
    auto* frame = form.control<QGroupBox>(row.name);
    SCOPED_TRACE(row.name.toStdString() + ": " + frame->title().toStdString());
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, frame);
    EXPECT_GE(caption.width(), advance(frame, frame->title()));
    // Clear of the frame's corners.
    EXPECT_LE(caption.right(), frame->rect().right() - 4);
  }
}

TEST_F(EnglishFits, EveryButtonCaptionInsideItsButton) {
  for (const ControlSpec& row : englishPlaces()) {
    if (row.kind != ControlKind::Button) continue;
    auto* button = form.control<QPushButton>(row.name);
    SCOPED_TRACE(row.name.toStdString() + ": " + button->text().toStdString());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    EXPECT_LE(advance(button, button->text()), contents.width());
    // Descenders too: Latin letters reach further down than Chinese ones.
    EXPECT_LE(QFontMetrics(button->font()).height(), contents.height());
  }
}

TEST_F(EnglishFits, TheTabsAndTheSwitchInOneRow) {
  QTabBar* bar = tabs->tabBar();
  auto* languageSwitch = qobject_cast<QToolButton*>(tabs->cornerWidget());
  ASSERT_NE(languageSwitch, nullptr);
  for (int tab = 0; tab < bar->count(); ++tab) {
    SCOPED_TRACE(bar->tabText(tab).toStdString());
    // Neither elided nor scrolled out of the strip.
    EXPECT_GE(bar->tabRect(tab).width(), advance(bar, bar->tabText(tab)) + 8);
    EXPECT_LE(bar->tabRect(tab).right(), bar->width());
  }
  EXPECT_LE(bar->geometry().right(), languageSwitch->geometry().left());
  EXPECT_LE(advance(languageSwitch, languageSwitch->text()),
            languageSwitch->contentsRect().width() - 4);
  EXPECT_LE(QFontMetrics(languageSwitch->font()).height(), languageSwitch->height());
}

TEST_F(EnglishFits, TheProgramsOwnListEntriesInTheirFields) {
  const auto field = [](ChoiceCombo* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    return list->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
        .width();
  };
  auto* categories = form.control<ChoiceCombo>("Combo12");
  for (int i = 0; i < categories->count(); ++i) {
    SCOPED_TRACE(categories->itemText(i).toStdString());
    EXPECT_LE(advance(categories, categories->itemText(i)), field(categories));
  }
  auto* months = form.control<ChoiceCombo>("Combo11");
  for (int i = 0; i < months->count(); ++i) {
    SCOPED_TRACE(months->itemText(i).toStdString());
    EXPECT_LE(advance(months, months->itemText(i)), field(months));
  }
  // The longest slot names: ten reserve or extra torpedoes, tubes alike.
  const std::pair<const char*, const char*> slotNames[] = {
      {"Combo3", "第%1鱼雷管"},
      {"Combo5", "第%1备用鱼雷管"},
      {"Combo5", "第%1备用鱼雷"},
      {"Combo7", "第%1额外鱼雷"},
  };
  for (const auto& [name, source] : slotNames) {
    auto* list = form.control<ChoiceCombo>(name);
    const QString entry = QCoreApplication::translate("LoadoutEditor", source).arg(10);
    SCOPED_TRACE(entry.toStdString());
    EXPECT_LE(advance(list, entry), field(list));
  }
  auto* records = form.control<ChoiceList>("List2");
  const QString longest =
      QCoreApplication::translate("CareerEditor", "完成巡逻%1次  任务完成后待在基地中").arg(100);
  SCOPED_TRACE(longest.toStdString());
  // Beside the scroll bar of a full list.
  EXPECT_LE(advance(records, longest) + 8,
            records->width() - records->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

}  // namespace
}  // namespace brakvell
