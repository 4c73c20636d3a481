// Choosing a career and a patrol record, the record view, and the checked save.
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "career/CareerEditor.h"
#include "support/CareerFixtures.h"
#include "support/ExpectedMessages.h"
#include "support/Unprivileged.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::CareerWindow;
using test::KeyValues;
using test::Message;
using test::readBytes;
using test::withValues;

const QString text = QStringLiteral("完成巡逻%1次  任务完成后待在基地中");
const char* const boxes[] = {"Text5",  "Text6",  "Text7",  "Text8", "Text9",
                             "Text10", "Text11", "Text12", "Text13"};

void chooseCareer(CareerWindow& window, const QString& name) { window.choose("Combo15", name); }

QStringList entriesOf(const ChoiceList* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries.append(list->entryText(i));
  return entries;
}

QStringList shown(const CareerWindow& window) {
  QStringList values;
  for (const char* box : boxes) values.append(window.control<QLineEdit>(box)->text());
  return values;
}

QStringList entriesUpTo(int count) {
  QStringList entries;
  for (int n = 1; n <= count; ++n) entries.append(text.arg(n));
  return entries;
}

// --- the patrol list -------------------------------------------------------------------

struct ListCase {
  const char* name;
  int records;
  int gap;
  int entries;
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

class PatrolList : public test::CareerTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(PatrolList, ListsRecordsUpToTheFirstWithoutStartYear) {
  const ListCase& c = GetParam();
  window.addCareer("Kaleun", test::careerFile(1), test::patrolFile(c.records, c.gap));
  window.scan();

  chooseCareer(window, "Kaleun");

  EXPECT_EQ(entriesOf(window.control<ChoiceList>("List2")), entriesUpTo(c.entries));
  EXPECT_EQ(window.control<ChoiceList>("List2")->selectedIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(Files, PatrolList,
                         ::testing::Values(ListCase{"Twelve", 12, -1, 12},
                                           ListCase{"GapAtFour", 12, 3, 3},
                                           ListCase{"GapAtFirst", 12, 0, 0},
                                           ListCase{"HundredTwentyGiveHundred", 120, -1, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

class PatrolListChoice : public test::CareerTest {};

TEST_F(PatrolListChoice, SetsBothPathsAlsoWithoutAPatrolFile) {
  window.addCareer("Empty", {}, {});
  window.addCareer("中文生涯", test::careerFile(2), test::patrolFile(2));
  window.scan();
  const CareerEditor& career = window.form.career();
  const QString root = career.careersRoot();

  chooseCareer(window, "中文生涯");
  EXPECT_EQ(entriesOf(window.control<ChoiceList>("List2")), entriesUpTo(2));
  EXPECT_EQ(career.patrolFilePath(), root + "中文生涯/patrols.cfg");
  EXPECT_EQ(career.careerFilePath(), root + "中文生涯/careers.cfg");

  chooseCareer(window, "Empty");
  EXPECT_EQ(window.control<ChoiceList>("List2")->count(), 0);
  EXPECT_EQ(career.patrolFilePath(), root + "Empty/patrols.cfg");
  EXPECT_EQ(career.careerFilePath(), root + "Empty/careers.cfg");
}

TEST_F(PatrolListChoice, ACareerChoiceDisablesCommand4AndKeepsTheView) {
  window.addCareer("Alpha", test::careerFile(12), test::patrolFile(12));
  window.addCareer("Beta", test::careerFile(1), test::patrolFile(1));
  window.scan();
  auto* confirm = window.control<QPushButton>("Command4");
  EXPECT_FALSE(confirm->isEnabled());

  chooseCareer(window, "Alpha");
  EXPECT_FALSE(confirm->isEnabled());
  test::chooseRow(window.control<ChoiceList>("List2"), 10);
  EXPECT_TRUE(confirm->isEnabled());
  const QStringList record10 = shown(window);
  EXPECT_EQ(record10, QStringList({"1000.5", "10", "11", "12", "13", "14", "15", "16", "17"}));

  chooseCareer(window, "Beta");
  EXPECT_FALSE(confirm->isEnabled());
  EXPECT_EQ(shown(window), record10);
  // Choosing the same career again rebuilds the list and still leaves no record chosen.
  test::chooseRow(window.control<ChoiceList>("List2"), 0);
  chooseCareer(window, "Beta");
  EXPECT_EQ(window.control<ChoiceList>("List2")->count(), 1);
  EXPECT_FALSE(confirm->isEnabled());
}

// --- the record view -------------------------------------------------------------------

class RecordView : public test::CareerTest {};

TEST_F(RecordView, ReadsTheRecordsThreeDigitSections) {
  window.addCareer("Kaleun", test::careerFile(12), test::patrolFile(12));
  window.scan();
  chooseCareer(window, "Kaleun");

  for (const int row : {9, 10, 0}) {
    SCOPED_TRACE(row);
    test::chooseRow(window.control<ChoiceList>("List2"), row);
    QStringList expected{QString::number(100 * row) + ".5"};
    for (int k = 0; k < 8; ++k) expected.append(QString::number(row + k));
    EXPECT_EQ(shown(window), expected);
  }
}

// Each record on a window of its own, the first it shows: a state set on Check2 before a
// second record would be asked about first.
TEST(RecordViewCheck2, IsUncheckedOnlyForExactlyNo) {
  const std::vector<std::pair<const char*, bool>> cases{{"AssignQual=No\n", false},
                                                        {"AssignQual=no\n", true},
                                                        {"AssignQual=NO\n", true},
                                                        {"AssignQual=Yes\n", true},
                                                        {"AssignQual=YES\n", true},
                                                        {"AssignQual=\n", true},
                                                        {"", true}};
  QByteArray patrols;
  for (int n = 0; n < int(cases.size()); ++n)
    patrols += "[PATROL 00" + QByteArray::number(n) + "]\nStartYear=1940\n" + cases[n].first;

  for (int n = 0; n < int(cases.size()); ++n) {
    SCOPED_TRACE(cases[n].first);
    CareerWindow window;
    window.addCareer("Kaleun", test::careerFile(1), patrols);
    window.scan();
    chooseCareer(window, "Kaleun");
    auto* check = window.control<ChoiceCheck>("Check2");
    check->setChecked(!cases[n].second);
    test::chooseRow(window.control<ChoiceList>("List2"), n);
    EXPECT_EQ(check->isChecked(), cases[n].second);
  }
}

TEST_F(RecordView, ShowsValuesAsReadAndEmptyForAMissingCareerSection) {
  QByteArray patrols = withValues(
      test::patrolFile(2), "PATROL 001",
      {{"PromotionsNb", "2.50"}, {"NbMedalsWounded", "lots"}, {"NbMedalsUboat", "drei"}});
  window.addCareer("Kaleun", test::careerFile(1), patrols);
  window.scan();
  chooseCareer(window, "Kaleun");

  test::chooseRow(window.control<ChoiceList>("List2"), 1);

  EXPECT_EQ(shown(window), QStringList({"", "2.50", "lots", "drei", "4", "5", "6", "7", "8"}));
}

TEST_F(RecordView, ARecordWithOnlyStartYearEnablesCommand4) {
  window.addCareer("Kaleun", {}, "[PATROL 000]\nStartYear=1941\n");
  window.scan();
  chooseCareer(window, "Kaleun");
  window.control<QLineEdit>("Text6")->setText("old");

  test::chooseRow(window.control<ChoiceList>("List2"), 0);

  EXPECT_EQ(shown(window), QStringList(9, QString()));
  EXPECT_TRUE(window.control<ChoiceCheck>("Check2")->isChecked());
  EXPECT_TRUE(window.control<QPushButton>("Command4")->isEnabled());
}

// --- the checked save ------------------------------------------------------------------

// A window showing record `row` of the career "Kaleun" made of the given files.
const Message kRenownRefused{"你出错啦！",
                             "“声望”数据输入错误！\r请输入0-300000之间的数\r所有数据未保存！"};

class RecordSave : public test::CareerTest {
 protected:
  void open(const QByteArray& careers, const QByteArray& patrols, int row) {
    careers_ = careers;
    patrols_ = patrols;
    window.addCareer("Kaleun", careers, patrols);
    window.scan();
    chooseCareer(window, "Kaleun");
    test::chooseRow(window.control<ChoiceList>("List2"), row);
  }
  QByteArray careerBytes() const { return readBytes(window.careerFilePath("Kaleun")); }
  QByteArray patrolBytes() const { return readBytes(window.patrolFilePath("Kaleun")); }
  void type(const char* box, const QString& value) {
    test::replaceText(window.control<QLineEdit>(box), value);
  }
  void confirm() { test::click(window.control<QPushButton>("Command4")); }
  // Both files as open() wrote them.
  void expectNothingWritten() const {
    EXPECT_EQ(careerBytes(), careers_);
    EXPECT_EQ(patrolBytes(), patrols_);
  }

  QByteArray careers_;
  QByteArray patrols_;
};

struct CheckCase {
  const char* box;
  const char* value;
  const char16_t* firstLine;
  const char16_t* rangeLine;
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.box << " = \"" << c.value << '"'; }

class FailedCheck : public RecordSave, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(FailedCheck, ShowsItsThreeLinesAndWritesNothing) {
  const CheckCase& c = GetParam();
  open(test::careerFile(2), test::patrolFile(2), 1);
  type(c.box, QString::fromUtf8(c.value));

  confirm();

  const QString expected = QString::fromUtf16(c.firstLine) + "\r" +
                           QString::fromUtf16(c.rangeLine) + "\r" + "所有数据未保存！";
  EXPECT_EQ(window.messages.take(), std::vector<Message>({{"你出错啦！", expected}}));
  expectNothingWritten();
}

const char16_t* const wide = u"请输入0-300000之间的数";
const char16_t* const narrow = u"请输入0-99之间的数";

INSTANTIATE_TEST_SUITE_P(
    Rows, FailedCheck,
    ::testing::Values(CheckCase{"Text5", "300001", u"“声望”数据输入错误！", wide},
                      CheckCase{"Text5", "-1", u"“声望”数据输入错误！", wide},
                      CheckCase{"Text5", "", u"“声望”数据输入错误！", wide},
                      CheckCase{"Text5", "12abc", u"“声望”数据输入错误！", wide},
                      CheckCase{"Text6", "100", u"“晋升”数据输入错误！", narrow},
                      CheckCase{"Text6", "99.5", u"“晋升”数据输入错误！", narrow},
                      CheckCase{"Text8", "", u"“U艇战斗徽章”数据输入错误！", narrow},
                      CheckCase{"Text9", "-0.5", u"“U艇合作勋章”数据输入错误！", narrow},
                      CheckCase{"Text10", "1e3", u"“骑士十字勋章”数据输入错误！", narrow},
                      CheckCase{"Text11", "0x10", u"“德意志金十字勋章”数据输入错误！", narrow},
                      CheckCase{"Text12", "1,5", u"“一级铁十字勋章”数据输入错误！", narrow},
                      CheckCase{"Text13", "seven", u"“二级铁十字勋章”数据输入错误！", narrow}));

TEST_F(RecordSave, OnlyTheFirstFailingRowIsReported) {
  open(test::careerFile(2), test::patrolFile(2), 1);
  type("Text5", "many");
  type("Text6", "500");

  confirm();

  EXPECT_EQ(window.messages.take(), std::vector<Message>({kRenownRefused}));
  expectNothingWritten();
}

// A key that was empty when read and is left empty: neither checked nor written, so that a
// record without its career section (or with an empty key) can be saved. A key typed into,
// or one emptied by the player, is checked as ever.
struct EmptyKeyCase {
  const char* name;
  QByteArray careers;   // the career file; record 1 is shown
  const char* renown;   // typed into Text5 (null: left as shown)
  QByteArray expected;  // the career file after the save; null: the range message, no write
};

void PrintTo(const EmptyKeyCase& c, std::ostream* out) { *out << c.name; }

class EmptyKey : public RecordSave, public ::testing::WithParamInterface<EmptyKeyCase> {};

TEST_P(EmptyKey, IsCheckedAndWrittenOnlyWhenTyped) {
  const EmptyKeyCase& c = GetParam();
  open(c.careers, test::patrolFile(2), 1);
  if (c.renown) type("Text5", QString::fromUtf8(c.renown));
  type("Text6", "42");

  confirm();

  if (c.expected.isNull()) {
    EXPECT_EQ(window.messages.take(), std::vector<Message>({kRenownRefused}));
    expectNothingWritten();
    return;
  }
  EXPECT_TRUE(window.messages.take().empty());
  EXPECT_EQ(careerBytes(), c.expected);
  EXPECT_EQ(patrolBytes(),
            withValues(patrols_, "PATROL 001", {{"PromotionsNb", "42"}, {"AssignQual", "YES"}}));
}

const QByteArray oneCareer = test::careerFile(1);
const QByteArray emptyRenown = withValues(test::careerFile(2), "CAREER 001", {{"Renown", ""}});

INSTANTIATE_TEST_SUITE_P(
    Keys, EmptyKey,
    ::testing::Values(EmptyKeyCase{"NoCareerSectionLeftEmpty", oneCareer, nullptr, oneCareer},
                      EmptyKeyCase{"NoCareerSectionTyped", oneCareer, "1500",
                                   oneCareer + "[CAREER 001]\nRenown=1500\n"},
                      EmptyKeyCase{"NoCareerSectionTypedWrong", oneCareer, "many", QByteArray()},
                      EmptyKeyCase{"EmptyKeyLeftEmpty", emptyRenown, nullptr, emptyRenown},
                      EmptyKeyCase{"EmptyKeyTyped", emptyRenown, "7",
                                   withValues(emptyRenown, "CAREER 001", {{"Renown", "7"}})},
                      EmptyKeyCase{"ValueEmptiedByThePlayer", test::careerFile(2), "",
                                   QByteArray()}),
    [](const auto& info) { return std::string(info.param.name); });

// The ten keys of a record as the save writes them, from the values shown.
KeyValues patrolKeys(const QStringList& values, const QByteArray& assignQual) {
  const char* keys[] = {"PromotionsNb",     "NbMedalsWounded", "NbMedalsUboat",
                        "NbMedalsFront",    "NbMedalsKnights", "NbMedalsGerman",
                        "NbMedals1stCross", "NbMedals2ndCross"};
  KeyValues out;
  for (int k = 0; k < 8; ++k) out.append({keys[k], values[k + 1].toUtf8()});
  out.append({"AssignQual", assignQual});
  return out;
}

struct WriteCase {
  int row;
  QStringList typed;  // Text5, Text6, Text8 ... Text13 (Text7 is hidden: read from the file)
  bool uncheck;
};

class RecordWrite : public RecordSave, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(RecordWrite, WritesTheTenKeysAsShownIntoTheRecordsSections) {
  const WriteCase& c = GetParam();
  const QByteArray number = QByteArray::number(c.row).rightJustified(3, '0');
  open(test::careerFile(12),
       withValues(test::patrolFile(12), "PATROL " + number, {{"NbMedalsWounded", "lots"}}), c.row);
  const char* typedBoxes[] = {"Text5",  "Text6",  "Text8",  "Text9",
                              "Text10", "Text11", "Text12", "Text13"};
  for (int k = 0; k < 8; ++k) type(typedBoxes[k], c.typed[k]);
  if (c.uncheck) test::click(window.control<ChoiceCheck>("Check2"));
  QStringList replaced;
  window.form.context().profile().setReplaceObserver([&](const QString& path) {
    if (!path.startsWith(CareerBackups::root())) replaced.append(QFileInfo(path).fileName());
  });

  confirm();

  const QStringList values = shown(window);
  EXPECT_EQ(values[2], "lots");
  EXPECT_EQ(careerBytes(),
            withValues(careers_, "CAREER " + number, {{"Renown", c.typed[0].toUtf8()}}));
  EXPECT_EQ(patrolBytes(),
            withValues(patrols_, "PATROL " + number, patrolKeys(values, c.uncheck ? "No" : "YES")));
  replaced.sort();
  EXPECT_EQ(replaced, QStringList({"careers.cfg", "patrols.cfg"}));

  // A second press with nothing changed writes the same values again.
  const QByteArray careersAfter = careerBytes();
  const QByteArray patrolsAfter = patrolBytes();
  confirm();
  EXPECT_EQ(careerBytes(), careersAfter);
  EXPECT_EQ(patrolBytes(), patrolsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Records, RecordWrite,
    ::testing::Values(
        WriteCase{3, {"300000", "99", "0", "2.50", " 7 ", "9.9e1", "+3", "0.0"}, false},
        WriteCase{10, {"0", "2.5", "99", "1", "2", "3", "4", "5"}, true}));

class RealFiles : public RecordSave, public ::testing::WithParamInterface<bool> {};

TEST_P(RealFiles, OnlyTheTenLinesChange) {
  const bool crlf = GetParam();
  const auto asStored = [crlf](const QByteArray& lf) { return crlf ? test::toCrlf(lf) : lf; };
  open(asStored(readBytes(test::fixturePath("careers/careers.cfg"))),
       asStored(readBytes(test::fixturePath("careers/patrols.cfg"))), 0);
  EXPECT_EQ(shown(window), QStringList({"1275.500000", "2", "0", "1", "0", "0", "0", "0", "1"}));
  EXPECT_TRUE(window.control<ChoiceCheck>("Check2")->isChecked());
  const QStringList typed{"12000", "3", "4", "5", "1", "2", "6", "7"};
  const char* typedBoxes[] = {"Text5",  "Text6",  "Text8",  "Text9",
                              "Text10", "Text11", "Text12", "Text13"};
  for (int k = 0; k < 8; ++k) type(typedBoxes[k], typed[k]);
  test::click(window.control<ChoiceCheck>("Check2"));

  confirm();

  EXPECT_EQ(careerBytes(), withValues(careers_, "CAREER 000", {{"Renown", "12000"}}));
  EXPECT_EQ(patrolBytes(), withValues(patrols_, "PATROL 000", patrolKeys(shown(window), "No")));
}

class RefusedWrite : public RecordSave, public ::testing::WithParamInterface<bool> {};

TEST_P(RefusedWrite, IsReportedNamingTheFileWhichKeepsItsBytes) {
  const bool careerFileRefused = GetParam();
  open(test::careerFile(2), test::patrolFile(2), 1);
  type("Text5", "1234");
  type("Text6", "42");
  test::shareWithOthers(window.documentsFolder());
  test::shareWithOthers(window.home.path());  // the backups go there
  const QString refused =
      careerFileRefused ? window.careerFilePath("Kaleun") : window.patrolFilePath("Kaleun");
  ASSERT_TRUE(
      QFile::setPermissions(refused, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  const CareerEditor& career = window.form.career();
  const Message expected = test::writeFailure(
      test::shownPath(careerFileRefused ? career.careerFilePath() : career.patrolFilePath()), true);

  EXPECT_EQ(test::runUnprivileged([&] {
              // The forked copy has none of the painting threads: draw nothing there.
              window.form.setUpdatesEnabled(false);
              confirm();
              return window.messages.take() == std::vector<Message>{expected} ? 0 : 1;
            }),
            0);

  // A save lands whole or not at all: the other file is not written either.
  expectNothingWritten();
  EXPECT_EQ(readBytes(refused), careerFileRefused ? careers_ : patrols_);
}

// Enter in any box of the record, Check2 included, presses Command4: the save with its checks.
struct EnterCase {
  const char* box;
  Qt::Key key;  // Return, or the keypad's Enter
};

void PrintTo(const EnterCase& c, std::ostream* out) { *out << c.box; }

class EnterInABox : public RecordSave, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterInABox, SavesTheRecordAsCommand4Does) {
  const EnterCase& c = GetParam();
  open(test::careerFile(2), test::patrolFile(2), 1);
  type("Text5", "777");
  type("Text13", "3");
  auto* box = window.control<QWidget>(c.box);
  box->setFocus();
  QTest::keyClick(box, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
  EXPECT_EQ(window.messages.take(), std::vector<Message>());
  EXPECT_EQ(careerBytes(), withValues(careers_, "CAREER 001", {{"Renown", "777"}}));
  EXPECT_EQ(patrolBytes(),
            withValues(patrols_, "PATROL 001", {{"NbMedals2ndCross", "3"}, {"AssignQual", "YES"}}));

  // Its checks as well: a value out of range is refused with the range message.
  type("Text6", "100");
  box->setFocus();
  QTest::keyClick(box, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
  EXPECT_EQ(window.messages.take(),
            std::vector<Message>(
                {{"你出错啦！", "“晋升”数据输入错误！\r请输入0-99之间的数\r所有数据未保存！"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, EnterInABox,
    ::testing::Values(EnterCase{"Text5", Qt::Key_Return}, EnterCase{"Text6", Qt::Key_Return},
                      EnterCase{"Text8", Qt::Key_Return}, EnterCase{"Text9", Qt::Key_Return},
                      EnterCase{"Text10", Qt::Key_Return}, EnterCase{"Text11", Qt::Key_Return},
                      EnterCase{"Text12", Qt::Key_Return}, EnterCase{"Text13", Qt::Key_Enter},
                      EnterCase{"Check2", Qt::Key_Return}),
    [](const auto& info) { return std::string(info.param.box); });

// Before a record is chosen Command4 is disabled, and Enter saves nothing.
TEST_F(RecordSave, EnterBeforeARecordIsChosenSavesNothing) {
  window.addCareer("Kaleun", test::careerFile(2), test::patrolFile(2));
  window.scan();
  chooseCareer(window, "Kaleun");
  type("Text5", "777");
  QTest::keyClick(window.control<QLineEdit>("Text5"), Qt::Key_Return);
  EXPECT_EQ(careerBytes(), test::careerFile(2));
  EXPECT_EQ(window.messages.take(), std::vector<Message>());
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedWrite, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Careers" : "Patrols"; });

INSTANTIATE_TEST_SUITE_P(LineEndings, RealFiles, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Crlf" : "Lf"; });

}  // namespace
}  // namespace brakvell
