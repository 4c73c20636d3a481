// The event conventions of the program's lists and check boxes, driven by real input.
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::chooseByKeyboard;
using test::chooseByMouse;

const QStringList kEntries{"T I (g7a)", "T I Fat I", "T II (g7e)", "T III (g7e)", "T III FatII"};

// A small window holding one control of each kind, with a text box to move the focus to.
class Host : public QWidget {
 public:
  Host() {
    auto* layout = new QVBoxLayout(this);
    for (ChoiceCombo* combo : {pure, editable}) {
      for (const QString& entry : kEntries) combo->addEntry(entry);
      combo->setFixedWidth(60);  // narrow, as the window's lists are
      layout->addWidget(combo);
    }
    list->setFixedHeight(120);
    for (QWidget* w : std::initializer_list<QWidget*>{list, check, elsewhere}) layout->addWidget(w);
    resize(240, 300);
  }
  ChoiceCombo* pure = new ChoiceCombo(false, this);
  ChoiceCombo* editable = new ChoiceCombo(true, this);
  ChoiceList* list = new ChoiceList(this);
  ChoiceCheck* check = new ChoiceCheck(this);
  QLineEdit* elsewhere = new QLineEdit(this);
};

using Choose = void (*)(ChoiceCombo*, int);
struct ChoiceWay {
  const char* name;
  Choose choose;
  bool editable;
};

void PrintTo(const ChoiceWay& way, std::ostream* out) { *out << way.name; }

class ListChoice : public ::testing::TestWithParam<ChoiceWay> {
 protected:
  ChoiceCombo* combo() { return GetParam().editable ? host.editable : host.pure; }
  Host host;
};

TEST_P(ListChoice, FiresForEveryChoiceAlsoOfTheSameEntry) {
  QSignalSpy chosen(combo(), &ChoiceCombo::chosen);
  GetParam().choose(combo(), 3);
  ASSERT_EQ(chosen.size(), 1);
  EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 3);
  EXPECT_EQ(combo()->selectedIndex(), 3);
  EXPECT_EQ(combo()->shownText(), "T III (g7e)");

  GetParam().choose(combo(), 3);
  ASSERT_EQ(chosen.size(), 1) << "choosing the selected entry again is a choice too";
  EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 3);

  GetParam().choose(combo(), 0);
  ASSERT_EQ(chosen.size(), 1);
  EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 0);
  EXPECT_EQ(combo()->shownText(), "T I (g7a)");
}

TEST_P(ListChoice, FiresForTheSelectedEntryAtTheListsFirstOpening) {
  // Short entries in a narrow list, like the window's year list; the opened list puts the
  // selected entry over the closed box.
  combo()->clearEntries();
  for (const char* year : {"1939", "1940", "1941"}) combo()->addEntry(year);
  combo()->selectFromCode(0);
  QSignalSpy chosen(combo(), &ChoiceCombo::chosen);
  GetParam().choose(combo(), 0);
  ASSERT_EQ(chosen.size(), 1);
  EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndKeyboard, ListChoice,
                         ::testing::Values(ChoiceWay{"PureByMouse", chooseByMouse, false},
                                           ChoiceWay{"PureByKeyboard", chooseByKeyboard, false},
                                           ChoiceWay{"EditableByMouse", chooseByMouse, true},
                                           ChoiceWay{"EditableByKeyboard", chooseByKeyboard, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChoiceCombo, StartsWithoutSelectionAndClearingOrAddingNeverFires) {
  Host host;
  for (ChoiceCombo* combo : {host.pure, host.editable}) {
    SCOPED_TRACE(combo->isEditable() ? "editable" : "pure");
    QSignalSpy chosen(combo, &ChoiceCombo::chosen);
    EXPECT_EQ(combo->selectedIndex(), -1);
    EXPECT_EQ(combo->shownText(), "");
    combo->clearEntries();
    EXPECT_EQ(combo->count(), 0);
    combo->addEntry("1939");
    combo->addEntry("1940");
    EXPECT_EQ(combo->selectedIndex(), -1) << "adding to an empty list selects nothing";
    EXPECT_EQ(combo->shownText(), "");
    combo->selectFromCode(1);
    combo->addEntry("1941");
    EXPECT_EQ(combo->selectedIndex(), 1) << "adding keeps the selection";
    combo->clearEntries();
    EXPECT_EQ(combo->selectedIndex(), -1);
    EXPECT_EQ(combo->shownText(), "");
    EXPECT_EQ(chosen.size(), 1) << "only the selection from code fired";
  }
}

TEST(ChoiceCombo, SelectingFromCodeFiresNestedOnlyOnAChange) {
  Host host;
  ChoiceCombo* combo = host.pure;
  std::vector<int> seen;
  QObject::connect(combo, &ChoiceCombo::chosen, [&](int index) { seen.push_back(index); });

  combo->selectFromCode(2);
  EXPECT_EQ(seen, std::vector<int>{2}) << "the reaction ran before selectFromCode returned";
  combo->selectFromCode(2);
  EXPECT_EQ(seen, std::vector<int>{2}) << "no change, no reaction";
  EXPECT_TRUE(combo->selectTextFromCode("T III FatII"));
  EXPECT_EQ(seen, (std::vector<int>{2, 4}));
  EXPECT_TRUE(combo->selectTextFromCode("T III FatII"));
  EXPECT_EQ(seen.size(), 2u);

  EXPECT_FALSE(combo->selectTextFromCode("T IX"));
  EXPECT_EQ(combo->selectedIndex(), -1) << "an unknown text clears the selection";
  combo->selectFromCode(-1);
  EXPECT_EQ(seen.size(), 2u) << "clearing the selection runs nothing";
}

TEST(ChoiceCombo, TypingEnterCompletionOrLeavingAnEditableListFiresNothing) {
  Host host;
  ChoiceCombo* combo = host.editable;
  QSignalSpy chosen(combo, &ChoiceCombo::chosen);

  test::typeText(combo, "T II (g7e)");  // an entry's exact text
  QTest::keyClick(combo, Qt::Key_Return);
  EXPECT_EQ(combo->shownText(), "T II (g7e)");

  test::replaceText(combo, "T III F");  // completed inline to "T III FatII"
  EXPECT_EQ(combo->shownText(), "T III FatII");
  QTest::keyClick(combo, Qt::Key_Enter);

  test::replaceText(combo, "T I Fat I");
  host.elsewhere->setFocus();  // leaving the field finishes the edit
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.elsewhere->hasFocus(); }));

  test::replaceText(combo, "my own torpedo");
  QTest::keyClick(combo, Qt::Key_Return);
  EXPECT_EQ(combo->count(), kEntries.size()) << "typed text never becomes an entry";
  EXPECT_EQ(chosen.size(), 0);
}

TEST(ChoiceCombo, ArrowKeysInAClosedEditableListFireNothingAndKeepTheText) {
  Host host;
  ChoiceCombo* combo = host.editable;
  chooseByKeyboard(combo, 1);
  QSignalSpy chosen(combo, &ChoiceCombo::chosen);
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Up})
    QTest::keyClick(combo, key);
  EXPECT_EQ(chosen.size(), 0);
  EXPECT_EQ(combo->shownText(), "T I Fat I");
}

TEST(ChoiceCombo, ArrowKeysInAClosedPureListAreAKeyboardChoice) {
  Host host;
  ChoiceCombo* combo = host.pure;
  chooseByKeyboard(combo, 1);
  QSignalSpy chosen(combo, &ChoiceCombo::chosen);
  QTest::keyClick(combo, Qt::Key_Down);
  ASSERT_EQ(chosen.size(), 1);
  EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 2);
}

TEST(ChoiceCombo, TheWheelChangesNothing) {
  Host host;
  for (ChoiceCombo* combo : {host.pure, host.editable}) {
    chooseByKeyboard(combo, 2);
    QSignalSpy chosen(combo, &ChoiceCombo::chosen);
    const QPoint at = combo->rect().center();
    for (int delta : {-120, 120, 120}) {
      QWheelEvent wheel(at, combo->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(combo, &wheel);
    }
    EXPECT_EQ(chosen.size(), 0);
    EXPECT_EQ(combo->selectedIndex(), 2);
  }
}

TEST(ChoiceList, FiresForAClickAlsoOnTheSelectedRowAndForTheArrowKeys) {
  Host host;
  ChoiceList* list = host.list;
  list->setEntries(kEntries);
  QSignalSpy chosen(list, &ChoiceList::chosen);
  EXPECT_EQ(list->selectedIndex(), -1);

  test::chooseRow(list, 2);
  test::chooseRow(list, 2);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_End);
  QTest::keyClick(list, Qt::Key_Down);  // already at the end: no new choice
  std::vector<int> rows;
  for (const QList<QVariant>& signal : chosen) rows.push_back(signal.at(0).toInt());
  EXPECT_EQ(rows, (std::vector<int>{2, 2, 3, 4}));
  EXPECT_EQ(list->selectedIndex(), 4);

  chosen.clear();
  list->setEntries({});
  EXPECT_EQ(list->selectedIndex(), -1);
  list->setEntries({"Patrol 1"});
  list->setFocus();
  EXPECT_EQ(list->selectedIndex(), -1) << "the focus alone selects nothing";
  EXPECT_EQ(chosen.size(), 0);
}

// The first entries of a longer list, as the patrol list shows a career's records: only they
// are shown and chosen, and a text replaced in the list box leaves the caller's list as it was.
TEST(ChoiceList, ShowsTheFirstEntriesOfAListItShares) {
  Host host;
  ChoiceList* list = host.list;
  list->setEntries(kEntries, 3);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->entryText(2), kEntries[2]);
  EXPECT_EQ(list->entryText(3), QString()) << "beyond the entries shown";
  QSignalSpy chosen(list, &ChoiceList::chosen);
  test::chooseRow(list, 1);
  QTest::keyClick(list, Qt::Key_End);
  EXPECT_EQ(list->selectedIndex(), 2) << "the last entry shown";
  EXPECT_EQ(chosen.size(), 2);

  list->setEntryText(2, "changed");
  list->setEntryText(3, "not shown");  // no such row
  EXPECT_EQ(list->entryText(2), "changed");
  EXPECT_EQ(list->count(), 3);
  EXPECT_EQ(kEntries[2], "T II (g7e)");
  EXPECT_EQ(list->selectedIndex(), 2) << "a text replaced keeps the selection";

  list->setEntries(kEntries, 99);
  EXPECT_EQ(list->count(), kEntries.size()) << "never more than the list holds";
  EXPECT_EQ(list->selectedIndex(), -1);
  list->setEntries(kEntries, 0);
  EXPECT_EQ(list->count(), 0);
}

TEST(ChoiceCheck, FiresAfterAClickAndForAChangeFromCode) {
  Host host;
  ChoiceCheck* check = host.check;
  std::vector<bool> seen;  // the state each reaction saw
  QObject::connect(check, &ChoiceCheck::chosen, [&] { seen.push_back(check->isChecked()); });

  test::click(check);
  test::click(check);
  EXPECT_EQ(seen, (std::vector<bool>{true, false})) << "the click toggles, then reacts";

  seen.clear();
  check->setCheckedFromCode(true);
  EXPECT_EQ(seen, std::vector<bool>{true}) << "ran before setCheckedFromCode returned";
  check->setCheckedFromCode(true);
  check->setCheckedFromCode(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace brakvell
