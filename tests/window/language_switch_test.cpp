// The language switch at the right end of the tab row, on the real window: every caption,
// tab and message in the language chosen, at once, and the choice kept for the next start.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/ChoiceWidgets.h"
#include "app/Language.h"
#include "app/Messages.h"
#include "profile/ProfileStore.h"
#include "support/ExpectedMessages.h"
#include "support/LanguageScope.h"
#include "support/StartedWindow.h"
#include "support/UserInput.h"
#include "support/WindowTest.h"
#include "window/WindowFont.h"

namespace brakvell {
namespace {

// One Han character anywhere is enough. The test goes by Unicode script, so digits, Latin letters
// and shared punctuation such as the full-width comma do not count, and an empty text gives false.
bool holdsHan(const QString& text) {
  for (const QChar c : text)
    if (c.script() == QChar::Script_Han) return true;
  return false;
}

QTabWidget* tabsOf(const Form1& form) { return form.control<QTabWidget>("SSTab1"); }

// Finds the switch by its place, the top right corner of the tab widget, not by its name. It gives
// null when that corner holds no QToolButton; the placement test asserts against that, while the
// others use the result at once.
QToolButton* switchOf(const Form1& form) {
  return qobject_cast<QToolButton*>(tabsOf(form)->cornerWidget(Qt::TopRightCorner));
}

// The names a screen reader reads out below `node`, of what is shown, each with the
// object that carries it.
void readOut(QAccessibleInterface* node, std::multimap<QString, QString>* names) {
  // A null node ends the loop at once, so a window without an accessible interface leaves the
  // names empty instead of crashing.
  for (int i = 0; node && i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    // An invisible child is skipped together with everything below it. The pages not in front are
    // therefore never read, and a caller has to turn to each page and read again.
    if (!child || child->state().invisible) continue;
    const QString name = child->text(QAccessible::Name);
    QObject* object = child->object();
    // The key only serves the failure message: object name and role number, or empty for an
    // element with no QObject behind it. Many elements can share a key, which is why the names go
    // into a multimap.
    if (!name.isEmpty())
      names->emplace(object ? object->objectName() + "/" + QString::number(child->role()) : "",
                     name);
    readOut(child, names);
  }
}

// Every caption of the window as shown page by page: the title, the tabs, the switch, and
// the labels, frames and buttons of each page; and the entries of the program's own lists.
std::map<QString, QString> captions(Form1& form) {
  // Reading turns through all pages, because a widget on a page that is not current does not count
  // as visible. The page that was open is noted first and brought back at the end, so the caller
  // finds the window on the page it left.
  QTabWidget* tabs = tabsOf(form);
  std::map<QString, QString> texts{{"title", form.windowTitle()},
                                   {"languageSwitch", switchOf(form)->text()}};
  const int shown = tabs->currentIndex();
  for (int page = 0; page < tabs->count(); ++page) {
    texts["tab" + QString::number(page)] = tabs->tabText(page);
    tabs->setCurrentIndex(page);
    QCoreApplication::processEvents();
    for (QWidget* widget : tabs->widget(page)->findChildren<QWidget*>()) {
      // Widgets without an object name have no key to be compared under. Hidden ones are left out
      // as well, so a label that one language hides is missing from that language's map.
      if (!widget->isVisible() || widget->objectName().isEmpty()) continue;
      const QString name = widget->objectName();
      // A label that shows a picture matches none of the three branches and gets no entry.
      if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull())
        texts[name] = label->text();
      else if (auto* frame = qobject_cast<QGroupBox*>(widget))
        texts[name] = frame->title();
      else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        texts[name] = button->text();
    }
  }
  // List entries are keyed by name and index from 0, so the second entry of Combo3 is "Combo3[1]".
  // An entry added, lost or moved by the switch thus shows up in a comparison of two maps.
  for (const char* name : {"Combo3", "Combo5", "Combo7", "Combo11", "Combo12"}) {
    auto* list = form.control<ChoiceCombo>(name);
    for (int i = 0; i < list->count(); ++i)
      texts[QString("%1[%2]").arg(name).arg(i)] = list->itemText(i);
  }
  auto* records = form.control<ChoiceList>("List2");
  for (int row = 0; row < records->count(); ++row)
    texts[QString("List2[%1]").arg(row)] = records->entryText(row);
  tabs->setCurrentIndex(shown);
  return texts;
}

// The texts of the lists that show the game's data, and of the text boxes.
std::map<QString, QStringList> data(Form1& form) {
  std::map<QString, QStringList> texts;
  for (const char* name : {"Combo1", "Combo2", "Combo4", "Combo9", "Combo13", "Combo15"}) {
    auto* list = form.control<ChoiceCombo>(name);
    for (int i = 0; i < list->count(); ++i) texts[name] << list->itemText(i);
    // The current text follows the entries as one more element, so two readings differ when the
    // selection has changed even though the entries have not.
    texts[name] << list->currentText();
  }
  auto* equipment = form.control<ChoiceList>("List1");
  for (int row = 0; row < equipment->count(); ++row) texts["List1"] << equipment->entryText(row);
  // Boxes with the same object name, or with none, add to one shared list in the order
  // findChildren returns them.
  for (QLineEdit* box : form.findChildren<QLineEdit*>()) texts[box->objectName()] << box->text();
  return texts;
}

// Each test begins with a started window in Chinese, so the first click on the switch leads to
// English and the second back.
class LanguageSwitch : public test::WindowTest<> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::startWindow(window));
    window.reach();
    // The saves page's warning blinks: held shown, so that every reading of the window sees
    // the same captions however slowly the test runs.
    window.control<QTimer>("Timer1")->stop();
    window.control<QLabel>("Label29")->show();
  }
  // A message left over fails the test, so a test that provokes messages has to take them itself
  // before it ends.
  void TearDown() override { EXPECT_TRUE(window.messages.take().empty()); }

  void clickSwitch() { test::click(switchOf(window.form)); }

  // Fills every list of the program's own: slot lists, a category, a career's records.
  void fillLists() {
    window.choose("Combo1", "VIIC");
    window.chooseAt("Combo2", 0);
    // Index 1 is the second slot, which the tests later expect to read "Tube 2" in English;
    // likewise index 2 of Combo12 below is "Hydrophone".
    window.chooseAt("Combo3", 1);
    window.chooseAt("Combo5", 0);
    window.chooseAt("Combo12", 2);
    window.chooseAt("Combo15", 0);
    test::chooseRow(window.control<ChoiceList>("List2"), 0);
  }

  // As a member of the derived class it is destroyed before the base's members, so the scope ends
  // while the window still exists.
  test::LanguageScope language;
};

TEST_F(LanguageSwitch, LiesAtTheRightEndOfTheTabRowOnEveryPage) {
  QTabWidget* tabs = tabsOf(window.form);
  QToolButton* button = switchOf(window.form);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->objectName(), "languageSwitch");
  EXPECT_EQ(button->text(), "English");
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    QCoreApplication::processEvents();
    EXPECT_TRUE(button->isVisible());
    // The tab bar and the switch are both placed in the tab widget's coordinates, so their edges
    // compare directly. The page is not its direct child, hence the mapTo() below.
    EXPECT_LE(tabs->tabBar()->geometry().right(), button->geometry().left());
    // Allows a few pixels of margin: in a tab widget 500 wide the last column is 499, and the
    // switch must reach at least 496.
    EXPECT_GE(button->geometry().right(), tabs->width() - 4);
    EXPECT_LE(button->geometry().bottom(), tabs->currentWidget()->mapTo(tabs, QPoint()).y());
  }
}

TEST_F(LanguageSwitch, EnglishLeavesNoChineseCaptionTabOrButton) {
  fillLists();
  const std::map<QString, QString> chinese = captions(window.form);
  clickSwitch();
  EXPECT_EQ(currentLanguage(), Language::English);
  EXPECT_EQ(switchOf(window.form)->text(), "中文");
  const std::map<QString, QString> english = captions(window.form);
  // The gun date's 年 and 月 have no word in English, where the lists stand on their own.
  std::set<QString> gone;
  for (const auto& [name, text] : chinese)
    if (!english.count(name)) gone.insert(name);
  EXPECT_EQ(gone, (std::set<QString>{"Label16", "Label17"}));
  // With the two lost names accounted for, equal sizes mean that English adds no name of its own.
  // The lookups with chinese.at() below rely on this, since at() throws for an unknown name.
  ASSERT_EQ(english.size() + gone.size(), chinese.size());
  for (const auto& [name, text] : english) {
    // The switch names the other language in that language.
    if (name == "languageSwitch") continue;
    EXPECT_FALSE(holdsHan(text)) << name.toStdString() << ": " << text.toStdString();
    // Only a text that had Chinese in it must change; a caption of digits or Latin letters may be
    // the same in both languages.
    if (holdsHan(chinese.at(name))) {
      EXPECT_NE(text, chinese.at(name)) << name.toStdString();
    }
  }
  EXPECT_EQ(english.at("Combo3[1]"), "Tube 2");
  EXPECT_EQ(english.at("tab0"), "Submarine");
  EXPECT_EQ(english.at("Label30"), "Renown:");
  EXPECT_EQ(english.at("Combo11[4]"), "May");
  // And back, every text and place as it was.
  clickSwitch();
  EXPECT_EQ(captions(window.form), chinese);
}

TEST_F(LanguageSwitch, AScreenReaderReadsNoChineseButTheGamesNames) {
  fillLists();
  // Read before the switch, as the list of names that may stay Chinese. A spoken name is excused
  // only when it equals one of these texts as a whole.
  const std::map<QString, QStringList> games = data(window.form);
  clickSwitch();
  QTabWidget* tabs = tabsOf(window.form);
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    QCoreApplication::processEvents();
    std::multimap<QString, QString> names;
    readOut(QAccessible::queryAccessibleInterface(&window.form), &names);
    // Without this, a page that gave no names at all would pass the loop below unchecked.
    EXPECT_FALSE(names.empty());
    for (const auto& [object, name] : names) {
      bool fromTheGame = false;
      for (const auto& [list, texts] : games) fromTheGame = fromTheGame || texts.contains(name);
      if (!fromTheGame) {
        EXPECT_FALSE(holdsHan(name)) << object.toStdString() << ": " << name.toStdString();
      }
    }
  }
}

TEST_F(LanguageSwitch, SwitchingBackGivesTheExactChinese) {
  fillLists();
  const std::map<QString, QString> chinese = captions(window.form);
  clickSwitch();
  clickSwitch();
  EXPECT_EQ(currentLanguage(), Language::Chinese);
  EXPECT_EQ(captions(window.form), chinese);
  EXPECT_EQ(switchOf(window.form)->text(), "English");
  // Spelled out in full, so that the Chinese text itself is held and not just its sameness before
  // and after.
  EXPECT_EQ(window.control<QLabel>("Label9")->text(),
            "这次制作的修改器是基于修改Basic.cfg文件，使用前请备份你的Basic.cfg文件。"
            "文件所在位置为游戏目录下Data/cfg/文件夹内。");
}

TEST_F(LanguageSwitch, TheGamesDataAndEveryChoiceStayAsTheyWere) {
  fillLists();
  const std::map<QString, QStringList> before = data(window.form);
  // Taken after fillLists(), so that whatever its choices did is already included and only the
  // effect of the click is compared.
  const int replacements = window.replacements;
  const QByteArray settings = window.game.settings();
  std::map<QString, int> chosen;
  for (const char* name : {"Combo1", "Combo2", "Combo3", "Combo5", "Combo12", "Combo15"})
    chosen[name] = window.combo(name)->selectedIndex();
  clickSwitch();
  EXPECT_EQ(data(window.form), before);
  for (const auto& [name, index] : chosen) EXPECT_EQ(window.combo(name)->selectedIndex(), index);
  EXPECT_EQ(window.combo("Combo3")->currentText(), "Tube 2");
  EXPECT_EQ(window.combo("Combo12")->currentText(), "Hydrophone");
  EXPECT_EQ(window.control<ChoiceList>("List2")->selectedIndex(), 0);
  // An entry from the game's data keeps its Chinese name while the window is in English.
  EXPECT_EQ(window.combo("Combo15")->itemText(1), "狼群");
  // No reaction ran: nothing written.
  EXPECT_EQ(window.replacements, replacements);
  EXPECT_EQ(window.game.settings(), settings);
}

TEST_F(LanguageSwitch, EnglishIsDrawnInTheLatinFontAndChineseInTheTablesFonts) {
  const auto families = [this] {
    std::map<QString, QString> shown;
    // QFontInfo gives the family really used for drawing, whereas QFont would only repeat the one
    // asked for.
    for (const char* name : {"Label1", "Label8", "Label29", "Label3", "RestoreBackupButton"})
      shown[name] = QFontInfo(window.control<QWidget>(name)->font()).family();
    return shown;
  };
  const std::map<QString, QString> chinese = families();
  // If Chinese were drawn in the Latin font already, the check after the click would prove
  // nothing.
  EXPECT_NE(chinese.at("Label1"), latinFamily());
  clickSwitch();
  for (const auto& [name, family] : families())
    EXPECT_EQ(family, latinFamily()) << name.toStdString();
  EXPECT_EQ(QApplication::font().family(), latinFamily());
  clickSwitch();
  EXPECT_EQ(families(), chinese);
}

// The languages place the confirm button apart; the editor's showing it holds across.
TEST_F(LanguageSwitch, AShownConfirmButtonStaysShownInItsNewPlace) {
  window.chooseAt("Combo9", 0);
  // isVisibleTo() is false for any widget on a page that is not in front, so the page with the
  // button is opened before its state is asked.
  window.control<QTabWidget>("SSTab1")->setCurrentIndex(2);
  QCoreApplication::processEvents();
  auto* confirm = window.control<QWidget>("Command2");
  ASSERT_FALSE(confirm->isVisibleTo(&window.form));
  test::click(window.control<QLineEdit>("Text1"));
  ASSERT_TRUE(confirm->isVisibleTo(&window.form));
  const QRect chinese = confirm->geometry();
  clickSwitch();
  EXPECT_TRUE(confirm->isVisibleTo(&window.form));
  // Shows that the button really moved; otherwise its staying visible would say nothing about a
  // change of place.
  EXPECT_NE(confirm->geometry(), chinese);
  clickSwitch();
  EXPECT_TRUE(confirm->isVisibleTo(&window.form));
  EXPECT_EQ(confirm->geometry(), chinese);
}

// The month list names the months in English; the file holds their numbers, as before.
TEST_F(LanguageSwitch, AMonthChosenInEnglishIsWrittenAsItsNumber) {
  const auto month = [] {
    // The path is relative, so this reads the scratch game's file only while the working directory
    // is the game's folder.
    return ProfileStore().readValue("AMMO_TYPE1", "Month", "data/cfg/basic.cfg");
  };
  clickSwitch();
  window.chooseAt("Combo9", 1);
  window.choose("Combo11", "Sep");
  EXPECT_EQ(month(), "9");
  window.choose("Combo11", "Dec");
  EXPECT_EQ(month(), "12");
  clickSwitch();
  // The choice made as "Dec" survives the switch and is shown as its number again.
  EXPECT_EQ(window.combo("Combo11")->currentText(), "12");
  window.choose("Combo11", "3");
  EXPECT_EQ(month(), "3");
}

TEST_F(LanguageSwitch, MessagesComeInTheLanguageShown) {
  // With the backup gone, the restore button has nothing to restore and must answer with its
  // failure message.
  ASSERT_TRUE(QFile::remove(window.game.path("data/cfg/basic.baa")));
  clickSwitch();
  test::click(window.control<QAbstractButton>("Command1"));
  // take() also empties the record, so the count after the second click covers that click alone
  // and TearDown() finds nothing left.
  std::vector<test::Message> shown = window.messages.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Error");
  EXPECT_FALSE(holdsHan(shown[0].text)) << shown[0].text.toStdString();
  clickSwitch();
  test::click(window.control<QAbstractButton>("Command1"));
  shown = window.messages.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], test::kRestoreFailed);
}

TEST_F(LanguageSwitch, QtsOwnTextsFollowTheLanguage) {
  const auto okButton = [] {
    QString text;
    // Queued before the box opens, because show() does not return until the box is closed. The
    // timer fires inside the box's own event loop, reads the button and clicks it, which lets
    // show() return.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      text = box->button(QMessageBox::Ok)->text();
      box->button(QMessageBox::Ok)->click();
    });
    // The real message boxes are used here, since the window's own messages are only recorded and
    // would show no button.
    MessageBoxes().show("BRAKVELL", "BRAKVELL");
    return text;
  };
  EXPECT_EQ(okButton(), "确定");
  clickSwitch();
  EXPECT_EQ(okButton(), "OK");
  clickSwitch();
  EXPECT_EQ(okButton(), "确定");
}

TEST_F(LanguageSwitch, TheChoiceHoldsAtTheNextStartOverTheSystemsLanguage) {
  clickSwitch();
  const QString english = QSettings().value(kLanguageKey).toString();
  EXPECT_EQ(english, "en");
  // The saved choice is set against a system of the other language each time, so a start that
  // ignored it would give the wrong answer: "en" on a Chinese system, and "zh" on an English one
  // below.
  EXPECT_EQ(startLanguage(english, {"zh-CN", "zh"}), Language::English);
  EXPECT_EQ(startLanguage(english, {"C"}), Language::English);
  clickSwitch();
  const QString chinese = QSettings().value(kLanguageKey).toString();
  EXPECT_EQ(chinese, "zh");
  EXPECT_EQ(startLanguage(chinese, {"en-US", "en"}), Language::Chinese);
}

TEST_F(LanguageSwitch, AWindowMadeInEnglishIsEnglishFromTheStart) {
  // The language is set before the second window is constructed, so its captions come from its
  // making and not from a click on the switch.
  ASSERT_TRUE(setLanguage(Language::English));
  test::ScratchWindow next;
  ASSERT_TRUE(test::startWindow(next));
  next.reach();
  EXPECT_EQ(switchOf(next.form)->text(), "中文");
  for (const auto& [name, text] : captions(next.form)) {
    if (name != "languageSwitch") {
      EXPECT_FALSE(holdsHan(text)) << name.toStdString() << ": " << text.toStdString();
    }
  }
  // This window keeps its own record of messages, which TearDown() does not look at.
  EXPECT_TRUE(next.messages.take().empty());
}

}  // namespace
}  // namespace brakvell
