// The window as created: every control of the four pages, where and what it is.
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "app/ChoiceWidgets.h"
#include "support/RecordedMessages.h"
#include "support/ScratchGame.h"
#include "window/Form1.h"

namespace brakvell {
namespace {

// The system's language of this build's run (BRAKVELL_TEST_SYSTEM_LOCALE), set before the
// test main makes its QApplication: font configuration names some families in it.
#ifdef BRAKVELL_TEST_SYSTEM_LOCALE
const bool kSystemLocaleSet = [] {
  // The call sits in the initialiser of a namespace-scope constant so that it runs with this
  // file's static initialisation, ahead of main. The value returned serves only to give the
  // constant something to hold.
  qputenv("LC_ALL", BRAKVELL_TEST_SYSTEM_LOCALE);
  return true;
}();
#endif

// The window's contents, one control a line: name | kind | page/frame | text | entries |
// left, top, width, height in twips | tab index | state and font. Entries are separated
// by ", "; "torpedoes" stands for the ten torpedo names.
constexpr const char* kContents = R"(
Label1   | label    | 0        | 潜艇的类型 | | 240, 420, 1215, 255 | 2 | 宋体 10.5
Combo1   | pure     | 0        | | IIA, IID, VIIB, VIIC, VIIC/41, VIIC/42, IXB, IXC, IXC/40, IXD2, XXI | 1320, 420, 1815, 300 | 10 |
Label2   | label    | 0        | 修改默认鱼雷 | | 240, 900, 1575, 255 | 4 | 宋体 10.5
Combo2   | pure     | 0        | | | 1800, 900, 1335, 300 | 1 |
Frame1   | frame    | 0        | 前鱼雷管 | | 480, 1380, 2535, 975 | 3 |
Label3   | label    | 0/Frame1 | 选择鱼雷管 | | 120, 300, 1095, 255 | 5 |
Combo3   | pure     | 0/Frame1 | | | 1080, 240, 1215, 300 | 13 |
Label6   | label    | 0/Frame1 | 鱼雷类型 | | 240, 550, 735, 255 | 6 |
Combo4   | editable | 0/Frame1 | | torpedoes | 1080, 480, 1215, 300 | 20 | disabled
Frame2   | frame    | 0        | 仓储鱼雷 | | 480, 2460, 2535, 1275 | 7 |
Label01  | label    | 0/Frame2 | 选择鱼雷 | | 240, 300, 855, 255 | 11 |
Combo5   | pure     | 0/Frame2 | | | 1080, 240, 1215, 300 | 12 |
Label4   | label    | 0/Frame2 | 鱼雷类型 | | 240, 550, 735, 255 | 14 |
Combo6   | editable | 0/Frame2 | | torpedoes | 1080, 480, 1215, 300 | 19 | disabled
Label27  | label    | 0/Frame2 | 改变数量为 | | 240, 840, 975, 255 | 57 |
Combo14  | pure     | 0/Frame2 | | 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 | 1320, 840, 975, 300 | 58 | disabled
Frame3   | frame    | 0        | 额外鱼雷 | | 480, 4080, 2535, 975 | 8 |
Label5   | label    | 0/Frame3 | 选择鱼雷 | | 120, 300, 855, 255 | 16 |
Combo7   | pure     | 0/Frame3 | | | 960, 240, 1215, 300 | 15 |
Label7   | label    | 0/Frame3 | 鱼雷类型 | | 120, 555, 735, 255 | 17 |
Combo8   | editable | 0/Frame3 | | torpedoes | 960, 480, 1215, 300 | 18 | disabled
Frame4   | frame    | 0        | 潜艇部件 | | 3360, 420, 3975, 3975 | 9 |
Label23  | label    | 0/Frame4 | 选择类别 | | 480, 480, 855, 375 | 48 |
Combo12  | pure     | 0/Frame4 | | 引擎升级, 电池组, 听音器, 声纳, 雷达, 雷达预警系统, 声纳探测, 反声纳涂层, 反雷达涂层 | 1680, 480, 1695, 300 | 46 |
List1    | listbox  | 0/Frame4 | | | 480, 960, 2895, 2040 | 47 |
Label24  | label    | 0/Frame4 | 修改以上装备出现的时间为 | | 840, 3120, 2295, 255 | 49 |
Combo13  | pure     | 0/Frame4 | | 1939, 1940, 1941, 1942, 1943, 1944, 1945 | 600, 3480, 1215, 300 | 50 | disabled
Command3 | button   | 0/Frame4 | 修改 | | 2160, 3480, 1095, 375 | 51 | disabled
Command1 | button   | 0        | 恢复默认设置 | | 3720, 4560, 3135, 495 | 27 |
Image1   | picture  | 1        | | | 240, 360, 6000, 1005 | |
Label29  | label    | 1        | 请注意，目前只能修改“任务完成后待在基地中”的档案 | | 840, 960, 5055, 255 | 61 | 宋体 9 bold red
Label28  | label    | 1        | 选择生涯玩家名 | | 240, 1800, 1695, 255 | 59 |
Combo15  | pure     | 1        | | | 1680, 1800, 2175, 300 | 60 |
List2    | listbox  | 1        | | | 360, 2280, 3495, 2760 | 63 |
Frame9   | frame    | 1        | | | 4320, 1320, 2895, 3735 | 64 |
Label30  | label    | 1/Frame9 | 声望： | | 480, 240, 735, 255 | 66 |
Text5    | text     | 1/Frame9 | | | 1080, 240, 1455, 270 | 65 |
Line2    | line     | 1/Frame9 | | | 0, 600, 2880, 600 | |
Label31  | label    | 1/Frame9 | 船员晋升次数 | | 240, 720, 1335, 255 | 67 |
Text6    | text     | 1/Frame9 | | | 1920, 720, 615, 270 | 68 |
Label32  | label    | 1/Frame9 | 1勋章个数 | | 240, 960, 1335, 255 | 69 | hidden
Text7    | text     | 1/Frame9 | | | 1920, 960, 615, 270 | 70 | hidden
Label33  | label    | 1/Frame9 | U艇战斗徽章 | | 240, 1200, 1335, 255 | 71 |
Text8    | text     | 1/Frame9 | | | 1920, 1200, 615, 270 | 72 |
Label34  | label    | 1/Frame9 | U艇合作勋章 | | 240, 1440, 1335, 255 | 73 |
Text9    | text     | 1/Frame9 | | | 1920, 1440, 615, 270 | 74 |
Label35  | label    | 1/Frame9 | 骑士十字勋章 | | 240, 1680, 1335, 255 | 75 |
Text10   | text     | 1/Frame9 | | | 1920, 1680, 615, 270 | 76 |
Label36  | label    | 1/Frame9 | 德意志金十字勋章 | | 240, 1920, 1575, 255 | 77 |
Text11   | text     | 1/Frame9 | | | 1920, 1920, 615, 270 | 78 |
Label37  | label    | 1/Frame9 | 一级铁十字勋章 | | 240, 2160, 1335, 255 | 79 |
Text12   | text     | 1/Frame9 | | | 1920, 2160, 615, 270 | 80 |
Label38  | label    | 1/Frame9 | 二级铁十字勋章 | | 240, 2400, 1335, 255 | 81 |
Text13   | text     | 1/Frame9 | | | 1920, 2400, 615, 270 | 82 |
Label39  | label    | 1/Frame9 | 是否可以学习技能 | | 240, 2760, 1575, 255 | 83 |
Check2   | check    | 1/Frame9 | | | 2040, 2760, 255, 255 | 84 |
Command4 | button   | 1/Frame9 | 确认修改 | | 480, 3240, 1815, 255 | 85 | disabled
RestoreBackupButton | button | 1 | 恢复备份… | | 1680, 1425, 2175, 330 | 86 | disabled
Frame5   | frame    | 2        | 外载武器 | | 360, 840, 3615, 3255 | 28 |
Label14  | label    | 2/Frame5 | 武器型号 | | 240, 360, 855, 375 | 35 |
Combo9   | pure     | 2/Frame5 | | 10.5cm SK C/32, 8.8cm SK C/35, 3.7cm FK M 42 Twin, 3.7cm FK M 42, 3.7cm SK C/30, 2cm FK C/38 Flakvierling, 2cm FK C/30 Flakzwiling, 2cm FK C/38, 2cm FK C/30, 2cm FK C/38 Flakzwiling XXI, 2cm FK C/38 Flakzwiling | 1080, 360, 1695, 300 | 31 |
Label15  | label    | 2/Frame5 | 出现在 | | 240, 840, 735, 255 | 34 |
Combo10  | pure     | 2/Frame5 | | 1939, 1940, 1941, 1942, 1943, 1944, 1945 | 960, 840, 855, 300 | 30 | disabled
Label16  | label    | 2/Frame5 | 年 | | 1920, 840, 375, 375 | 33 |
Combo11  | pure     | 2/Frame5 | | 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 | 2400, 840, 735, 300 | 29 | disabled
Label17  | label    | 2/Frame5 | 月 | | 3120, 840, 255, 375 | 32 |
Line1    | line     | 2/Frame5 | | | 360, 1320, 3120, 1320 | |
Label22  | label    | 2/Frame5 | 修改炮弹数量 | | 1200, 1560, 1215, 255 | 44 |
Label18  | label    | 2/Frame5 | AP | | 240, 1920, 255, 255 | 36 | hidden
Text1    | text     | 2/Frame5 | Text1 | | 600, 1920, 975, 270 | 40 | hidden
Label20  | label    | 2/Frame5 | HE | | 1800, 1920, 255, 255 | 38 | hidden
Text2    | text     | 2/Frame5 | Text2 | | 2160, 1920, 1095, 270 | 41 | hidden
Label19  | label    | 2/Frame5 | SS | | 240, 2400, 255, 255 | 37 | hidden
Text3    | text     | 2/Frame5 | Text3 | | 600, 2400, 975, 270 | 42 | hidden
Label21  | label    | 2/Frame5 | AA | | 1800, 2400, 255, 255 | 39 | hidden
Text4    | text     | 2/Frame5 | Text4 | | 2160, 2400, 1095, 270 | 43 | hidden
Command2 | button   | 2/Frame5 | 确认修改 | | 720, 2880, 2055, 255 | 45 | hidden
Frame6   | frame    | 2        | 疲劳系统 | | 4320, 600, 2895, 1095 | 52 |
Label25  | label    | 2/Frame6 | 取消船员疲劳系统 | | 120, 360, 1575, 255 | 54 |
Label26  | label    | 2/Frame6 | 选取后船员不会疲劳 | | 120, 600, 1815, 255 | 55 |
Check1   | check    | 2/Frame6 | | | 2160, 480, 255, 255 | 53 |
Frame7   | frame    | 2        | 鱼雷威力修改 | | 4320, 1800, 2895, 1095 | 56 |
Frame8   | frame    | 2        | 火炮威力修改 | | 4320, 3000, 2895, 1095 | 62 |
Label8   | label    | 3        | BRAKVELL使用说明 | | 1800, 540, 4815, 615 | 21 | 仿宋_GB2312 18 bold red
Label9   | label    | 3        | Label9 | | 480, 1500, 6855, 375 | 22 |
Label10  | label    | 3        | Label10 | | 480, 1980, 6495, 375 | 23 |
Label11  | label    | 3        | Label11 | | 480, 2460, 6735, 255 | 24 |
Label12  | label    | 3        | BRAKVELL 开发组 | | 5640, 4320, 1455, 375 | 25 |
Label13  | label    | 3        | 2007-6-11 | | 6240, 4800, 975, 255 | 26 |
)";

// The order counts: rows() puts this list in place of the word "torpedoes", and the test of kinds
// compares it with the entries of the combo one by one, from the first to the last.
const QStringList kTorpedoes{"T I (g7a)",   "T I Fat I",   "T II (g7e)", "T III (g7e)",
                             "T III FatII", "T IV (g7es)", "T V (g7es)", "T I wT I",
                             "T III wT II", "T XI (g7es)"};

// One parsed line of kContents, its measures still in twips. An empty frame means that the control
// lies directly on its page. For the kind "line", width and height hold the x and y of the second
// end, not a size: Line1 runs from 360, 1320 to 3120, 1320.
struct Row {
  QString name, kind, frame, text, state;
  int page = 0;
  QStringList entries;
  int left = 0, top = 0, width = 0, height = 0;
  int tabIndex = -1;
};

// Splits kContents into lines and each line at its bars. The line break after the opening of the
// raw string gives an empty first part, which SkipEmptyParts drops. The fixture calls this while
// it is constructed, so a malformed line fails each test that uses Window.
std::vector<Row> rows() {
  std::vector<Row> out;
  for (const QString& line : QString::fromUtf8(kContents).split('\n', Qt::SkipEmptyParts)) {
    // Empty cells are kept here, so a line that ends in a bar still has its eighth cell, an empty
    // state. A line with another number of cells is reported and left out, which keeps the
    // indexing below within the list.
    const QStringList cells = line.split('|');
    EXPECT_EQ(cells.size(), 8) << line.toStdString();
    if (cells.size() != 8) continue;
    Row row;
    row.name = cells[0].trimmed();
    row.kind = cells[1].trimmed();
    // "0/Frame1" gives page 0 and frame "Frame1". For a plain "0" there is no second part, and
    // value(1) then yields an empty string where an index of 1 would be out of range.
    const QStringList container = cells[2].trimmed().split('/');
    row.page = container[0].toInt();
    row.frame = container.value(1);
    row.text = cells[3].trimmed();
    const QString entries = cells[4].trimmed();
    // The empty cell has a case of its own because splitting an empty string gives a list of one
    // empty string, which would not equal the empty list read from a combo without entries.
    row.entries = entries == "torpedoes" ? kTorpedoes
                  : entries.isEmpty()    ? QStringList()
                                         : entries.split(", ");
    // Four numbers have to stand in this cell: they are read by index without a check of how many
    // there are, and toInt turns a text that is no number into 0.
    const QStringList numbers = cells[5].split(',');
    row.left = numbers[0].trimmed().toInt();
    row.top = numbers[1].trimmed().toInt();
    row.width = numbers[2].trimmed().toInt();
    row.height = numbers[3].trimmed().toInt();
    // The picture and the two lines have no tab index; -1 keeps them apart from the index 0, which
    // belongs to the tab control.
    row.tabIndex = cells[6].trimmed().isEmpty() ? -1 : cells[6].trimmed().toInt();
    row.state = cells[7].trimmed();
    out.push_back(row);
  }
  return out;
}

// 1440 twips make an inch, so at 96 pixels to the inch one pixel is 15 twips. The division is in
// floating point so that the result is rounded, not cut off: 550 twips are 36.67, hence 37 pixels.
int px(int twips) { return qRound(twips / 15.0); }

// The families of the window's font in the order the window tries them on this platform:
// on Windows SimSun first, for which the window was laid out.
#ifdef Q_OS_WIN
const QStringList kWindowFamilies{"SimSun", "Microsoft YaHei", "WenQuanYi Micro Hei",
                                  "Noto Sans CJK SC"};
#else
const QStringList kWindowFamilies{"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Microsoft YaHei",
                                  "SimSun"};
#endif

// Kinds that take the focus with the Tab key.
bool takesFocus(const QString& kind) {
  // Two tests share this list. Kinds outside it must refuse the focus altogether, and kinds in it
  // must turn up in the focus chain at the place their tab index gives them. A new kind in the
  // table that takes the focus has to be added here too.
  return QStringList{"text", "pure", "editable", "listbox", "check", "button"}.contains(kind);
}

// A new window for each test, not yet shown. The order of the members matters: the form is given
// messages, so messages must be constructed before it and outlive it, and tabs is looked up in the
// finished form.
class Window : public ::testing::Test {
 protected:
  test::ScratchGame game;
  test::RecordedMessages messages;
  Form1 form{messages};
  QTabWidget* tabs = form.control<QTabWidget>("SSTab1");
  const std::vector<Row> table = rows();

  // Shows the window at the first call and only switches pages at later ones. It has to return
  // void because ASSERT_TRUE leaves a function without a value; such a failure ends this helper,
  // not the test that called it.
  void showPage(int page) {
    if (!form.isVisible()) {
      form.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    tabs->setCurrentIndex(page);
    // Handles the events that the switch has posted, so that the callers measure the page after it
    // is shown and laid out.
    QCoreApplication::processEvents();
  }
};

TEST_F(Window, IsOneFixedWindowWithFourPages) {
  EXPECT_EQ(form.windowTitle(), "BRAKVELL");
  // Equal smallest and largest sizes are what keep the window from being resized.
  EXPECT_EQ(form.minimumSize(), QSize(505, 352));
  EXPECT_EQ(form.maximumSize(), QSize(505, 352));
  const QIcon icon = form.windowIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});

  EXPECT_EQ(tabs->parentWidget(), &form);
  // The tab control is one pixel higher than the window, 353 against 352, so its last row of
  // pixels falls outside.
  EXPECT_EQ(tabs->geometry(), QRect(0, 0, 505, 353));
  ASSERT_EQ(tabs->count(), 4);
  const QStringList captions{"潜艇", "存档修改", "武器", "使用说明"};
  for (int page = 0; page < 4; ++page) EXPECT_EQ(tabs->tabText(page), captions[page]);
  EXPECT_EQ(tabs->currentIndex(), 0);

  auto* timer = form.findChild<QTimer*>("Timer1");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->parent(), &form);
  EXPECT_EQ(timer->interval(), 500);
  // The window has not been shown at this point, so the timer must run from construction on.
  EXPECT_TRUE(timer->isActive());

  // The height of the tab bar is measured on the shown window, once it is laid out. The highest
  // control on a page is Image1 at 360 twips, which is 24 pixels from the corner of the tab
  // control; a bar of at most 22 stays clear of it.
  showPage(0);
  EXPECT_LE(tabs->tabBar()->height(), 22) << "the topmost page controls sit 24 px down";
}

// Compares the names in both directions, so that a control dropped from the window and one added
// without a line in the table both fail. The sets also supply the sorted order that set_difference
// needs.
TEST_F(Window, HoldsEveryControlOfTheTablesAndNoOther) {
  std::set<std::string> expected{"SSTab1"};
  for (const Row& row : table) expected.insert(row.name.toStdString());
  std::set<std::string> named;
  // Directly in the form only the tab control is expected. An unnamed widget here is not skipped,
  // as it is on the pages: it would show up as an extra empty name.
  for (QWidget* widget : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    named.insert(widget->objectName().toStdString());
  // The pages are searched to any depth, which brings in the controls inside frames. Widgets
  // without a name, or with the "qt_" names that Qt gives to inner parts of its own widgets, are
  // passed over. Parts of the tab control outside its pages, such as the tab bar, are not reached.
  for (int page = 0; page < tabs->count(); ++page)
    for (QWidget* widget : tabs->widget(page)->findChildren<QWidget*>())
      if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
        named.insert(widget->objectName().toStdString());
  std::vector<std::string> missing, extra;
  std::set_difference(expected.begin(), expected.end(), named.begin(), named.end(),
                      std::back_inserter(missing));
  std::set_difference(named.begin(), named.end(), expected.begin(), expected.end(),
                      std::back_inserter(extra));
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  EXPECT_TRUE(extra.empty()) << ::testing::PrintToString(extra);
  // A set holds a name once however often it occurs, so two controls of the same name would pass
  // the comparison above. Counting the widgets found under each name catches them.
  for (const Row& row : table)
    EXPECT_EQ(form.findChildren<QWidget*>(row.name).size(), 1) << row.name.toStdString();
}

// Checks the state straight after construction, before any input. The kind in the table picks the
// widget class to cast to and the properties to compare; container, enabled and hidden state are
// compared for all kinds.
TEST_F(Window, EveryControlHasItsKindContainerTextAndState) {
  for (const Row& row : table) {
    SCOPED_TRACE(row.name.toStdString());
    QWidget* widget = form.findChild<QWidget*>(row.name);
    ASSERT_NE(widget, nullptr);

    // The container has to be the direct parent, not merely some ancestor. A control on a frame
    // that was attached to the page instead would fail here even if it were drawn at the right
    // place.
    QWidget* container =
        row.frame.isEmpty() ? tabs->widget(row.page) : form.findChild<QGroupBox*>(row.frame);
    EXPECT_EQ(widget->parentWidget(), container);

    const QString kind = row.kind;
    if (kind == "label") {
      auto* label = qobject_cast<QLabel*>(widget);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text(), row.text);
      EXPECT_TRUE(label->wordWrap());
    } else if (kind == "picture") {
      auto* picture = qobject_cast<QLabel*>(widget);
      ASSERT_NE(picture, nullptr);
      showPage(row.page);  // the banner is decoded when its page is first shown
      // The size agrees with the table: 6000 by 1005 twips are 400 by 67 pixels, so the banner
      // fills its label without scaling.
      EXPECT_EQ(picture->pixmap().size(), QSize(400, 67));
    } else if (kind == "frame") {
      auto* frame = qobject_cast<QGroupBox*>(widget);
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(frame->title(), row.text);
    } else if (kind == "text") {
      auto* box = qobject_cast<QLineEdit*>(widget);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), row.text);
    } else if (kind == "pure" || kind == "editable") {
      auto* combo = qobject_cast<ChoiceCombo*>(widget);
      ASSERT_NE(combo, nullptr);
      // Both kinds are the same class and differ only in whether text can be typed.
      EXPECT_EQ(combo->isEditable(), kind == "editable");
      QStringList entries;
      for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
      EXPECT_EQ(entries, row.entries);
      // Nothing may be chosen even where there are entries. A plain QComboBox by default selects
      // its first item as soon as one is added, so the window has to end up without a choice.
      EXPECT_EQ(combo->selectedIndex(), -1);
      EXPECT_EQ(combo->shownText(), "");
    } else if (kind == "listbox") {
      auto* list = qobject_cast<ChoiceList*>(widget);
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->count(), 0);
      EXPECT_EQ(list->selectedIndex(), -1);
    } else if (kind == "check") {
      auto* check = qobject_cast<ChoiceCheck*>(widget);
      ASSERT_NE(check, nullptr);
      EXPECT_FALSE(check->isChecked());
      EXPECT_EQ(check->text(), "") << "only the box shows";
    } else if (kind == "button") {
      auto* button = qobject_cast<QPushButton*>(widget);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->text(), row.text);
    } else if (kind == "line") {
      // The cast alone proves little, since a QLabel is a QFrame as well; the shape tells a line
      // from the rest.
      auto* line = qobject_cast<QFrame*>(widget);
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->frameShape(), QFrame::HLine);
    } else {
      // Without this branch a misspelt kind in the table would go through with its special checks
      // silently left out.
      ADD_FAILURE() << "unknown kind " << kind.toStdString();
    }

    // isEnabled also reports false when a container is disabled, so a disabled frame would fail
    // the controls on it that the table lists as enabled.
    EXPECT_EQ(widget->isEnabled(), !row.state.contains("disabled"));
    // isHidden asks whether the control itself was hidden. isVisible would not do: controls on a
    // page that is not in front are not visible either, though nothing has hidden them.
    EXPECT_EQ(widget->isHidden(), row.state.contains("hidden"));
    if (!takesFocus(kind)) {
      EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
    }
  }
}

// Visits the pages in turn and measures the controls of each while it is shown. The table is in
// twips, so every expected number goes through px().
TEST_F(Window, ControlsLieWhereTheTablesPutThem) {
  for (int page = 0; page < 4; ++page) {
    showPage(page);
    for (const Row& row : table) {
      if (row.page != page) continue;
      SCOPED_TRACE(row.name.toStdString());
      QWidget* widget = form.findChild<QWidget*>(row.name);
      ASSERT_NE(widget, nullptr);
      // Page controls are measured from the tab control's corner, frame controls from
      // the frame's.
      const QPoint corner = row.frame.isEmpty() ? widget->mapTo(tabs, QPoint(0, 0)) : widget->pos();
      // For example, Combo1 at 1320, 420 must lie at 88, 28. Mapping to the tab control matters
      // for controls on a page, because their own position leaves out how far the page sits below
      // the tab bar.
      EXPECT_EQ(corner, QPoint(px(row.left), px(row.top)));
      if (row.kind == "line") {
        // The third number is the x of the second end, so the length is a difference: Line1 gives
        // 3120 - 360 = 2760 twips, or 184 pixels. The height of one pixel does not come from the
        // table.
        EXPECT_EQ(widget->width(), px(row.width - row.left)) << "from one end to the other";
        EXPECT_EQ(widget->height(), 1);
      } else if (row.kind == "label") {
        auto* label = qobject_cast<QLabel*>(widget);
        EXPECT_EQ(label->width(), px(row.width));
        // The height in the table is a minimum, because the wrapped text may need more room in the
        // font in use. Label1 has 255 twips, 17 pixels: if its text needs 15 the label stays at
        // 17, and if it needs 30 the label must be exactly 30 high.
        EXPECT_GE(label->height(), px(row.height));
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "text clipped";
        if (label->height() > px(row.height)) {
          EXPECT_EQ(label->height(), label->heightForWidth(label->width())) << "grown too far";
        }
      } else {
        EXPECT_EQ(widget->size(), QSize(px(row.width), px(row.height)));
      }
      // Both rectangles are in the coordinates of the parent. This also catches a label that grew
      // with its text until it ran over the edge of its frame or page.
      EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()))
          << "partly outside its container";
    }
  }
}

TEST_F(Window, TheWarningLiesInFrontOfThePicture) {
  QWidget* page = tabs->widget(1);
  const QObjectList order = page->children();
  // Qt draws sibling widgets in the order of the list of children, a later one over an earlier
  // one, so the label needs the higher index.
  EXPECT_GT(order.indexOf(form.findChild<QLabel*>("Label29")),
            order.indexOf(form.findChild<QLabel*>("Image1")));
  showPage(1);
  const QRect warning = form.findChild<QLabel*>("Label29")->geometry();
  // The order matters only if the two overlap. By the table the picture covers the pixel rows from
  // 24 to 90 and the label begins at 64.
  EXPECT_TRUE(form.findChild<QLabel*>("Image1")->geometry().intersects(warning));
}

// Compares the order of the focus, not the numbers themselves: the indexes in the table have gaps
// where labels and frames hold the numbers between. The chain should begin with SSTab1 at 0,
// Combo2 at 1, Combo1 at 10 and Combo5 at 12. Disabled and hidden controls count too, since they
// remain in the chain.
TEST_F(Window, TabMovesTheFocusInTabIndexOrder) {
  std::vector<std::pair<int, QString>> byIndex{{0, "SSTab1"}};
  for (const Row& row : table)
    if (takesFocus(row.kind)) byIndex.emplace_back(row.tabIndex, row.name);
  std::sort(byIndex.begin(), byIndex.end());
  QStringList expected;
  for (const auto& entry : byIndex) expected << entry.second;

  std::map<QWidget*, QString> focusable;
  for (const QString& name : expected) {
    QWidget* widget = form.findChild<QWidget*>(name);
    // Where a widget hands its focus to a proxy, the proxy is the one to recognise in the chain.
    // QTabWidget does this with its tab bar, so the bar is entered under the name SSTab1.
    focusable[widget->focusProxy() ? widget->focusProxy() : widget] = name;
  }
  QStringList chain;
  QWidget* start = tabs->focusProxy() ? tabs->focusProxy() : tabs;
  QWidget* widget = start;
  // The chain is a ring through all widgets of the window, labels and inner parts included, so
  // those not in the map are stepped over. The limit on the size ends the loop if the ring does
  // not lead back to the start; it lets one name too many in, so that the comparison then fails.
  do {
    if (auto it = focusable.find(widget); it != focusable.end()) chain << it->second;
    widget = widget->nextInFocusChain();
  } while (widget != start && chain.size() <= expected.size());
  EXPECT_EQ(chain, expected);
}

TEST_F(Window, FontsAndColoursDifferOnlyWhereTheTablesSay) {
  const auto installed = [](const QString& family) { return QFontDatabase::hasFamily(family); };
  // A family as the window gets it: by its name in the system's language where it has one.
  const auto matched = [](const QString& family) { return QFontInfo(QFont(family)).family(); };
  const QStringList song{"SimSun", "宋体", "NSimSun", "AR PL SungtiL GB", "Noto Serif CJK SC"};
  const QStringList fangSong{"仿宋_GB2312", "FangSong_GB2312",  "FangSong",
                             "仿宋",        "AR PL SungtiL GB", "Noto Serif CJK SC"};
  const QString windowFamily = QFontInfo(form.font()).family();
  // If none of the families is installed, the family of the window depends on the system's own
  // fallback and is not checked.
  if (const auto first = std::find_if(kWindowFamilies.begin(), kWindowFamilies.end(), installed);
      first != kWindowFamilies.end()) {
    EXPECT_EQ(windowFamily, matched(*first));
  }
  EXPECT_EQ(form.font().pointSizeF(), 9);

  for (const Row& row : table) {
    SCOPED_TRACE(row.name.toStdString());
    QWidget* widget = form.findChild<QWidget*>(row.name);
    const QFont font = widget->font();
    const QString family = QFontInfo(font).family();
    if (row.state.contains("宋体") || row.state.contains("仿宋_GB2312")) {
      const QStringList& wanted = row.state.contains("宋体") ? song : fangSong;
      // The first of the wanted families that is installed.
      const auto first = std::find_if(wanted.begin(), wanted.end(), installed);
      // If no family of the list is reported as installed, the test still asks that the font
      // resolve to one of the names in it.
      if (first != wanted.end()) {
        EXPECT_EQ(family, matched(*first));
      } else {
        EXPECT_TRUE(wanted.contains(family)) << family.toStdString();
      }
      // The order and the space matter: "10.5" is looked for first, and " 9" with its space finds
      // a size that stands on its own. The remaining font in the table, "仿宋_GB2312 18 bold red",
      // matches neither and gets 18.
      const double size = row.state.contains("10.5") ? 10.5 : row.state.contains(" 9") ? 9 : 18;
      EXPECT_EQ(font.pointSizeF(), size);
      EXPECT_EQ(font.weight(), row.state.contains("bold") ? 700 : 400);
    } else {
      // Controls whose cell names no font must have the very font of the window, in all its
      // properties and not just the family.
      EXPECT_EQ(font, form.font());
    }
    // The colour is read from the active group, so the result does not depend on whether the
    // control is disabled or the window has the focus. The comparison works both ways: a red label
    // missing from the table fails as well.
    const QColor text = widget->palette().color(QPalette::Active, QPalette::WindowText);
    const QColor red(255, 0, 0);
    EXPECT_EQ(text == red, row.state.contains("red"));
  }
}

}  // namespace
}  // namespace brakvell
