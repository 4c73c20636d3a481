// The career scan filling Combo15, the documents folder it starts from, and the blink of
// the warning label.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "career/CareerEditor.h"
#include "support/CareerFixtures.h"
#include "support/LanguageScope.h"

namespace brakvell {
namespace {

using test::CareerWindow;

QStringList entriesOf(const ChoiceCombo* combo) {
  QStringList entries;
  for (int i = 0; i < combo->count(); ++i) entries.append(combo->itemText(i));
  return entries;
}

// POSIX rules (owner's write bit, dot names, symbolic links);
// windows.WindowsCareers.FoldersCountByTheirAttributes is the Windows counterpart.
#ifndef Q_OS_WIN
TEST(CareerScan, OffersWritableVisibleFoldersInNameOrder) {
  CareerWindow window;
  const QString root = window.careersRoot();
  for (const char* name : {"beta", "Alpha", "_Reserve", "中文生涯", "Carl", ".hidden", "ReadOnly"})
    ASSERT_TRUE(QDir().mkpath(root + QString::fromUtf8(name)));
  QFile(root + "ReadOnly")
      .setPermissions(QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                      QFile::ReadOther | QFile::ExeOther);
  test::writeBytes(root + "notes.cfg", "[INIT]\n");
  ASSERT_TRUE(QFile::link(root + "Alpha", root + "Linked"));

  window.scan();

  // Upper-case forms compared: "_" (after "Z") sorts after the letters, as on Windows.
  EXPECT_EQ(entriesOf(window.control<ChoiceCombo>("Combo15")),
            QStringList({"Alpha", "beta", "Carl", "_Reserve", "中文生涯"}));
  EXPECT_EQ(window.control<ChoiceCombo>("Combo15")->selectedIndex(), -1);
  EXPECT_EQ(window.form.career().careersRoot(),
            window.documentsFolder() + "\\SH3\\data\\cfg\\Careers\\");
}

// Names Windows would open as another file or a device are names like any other here;
// windows.WindowsCareers.NamesWindowsChangesAreLeftOut is the Windows counterpart.
TEST(CareerScan, OffersNamesWithTrailingDotsAndDeviceNames) {
  CareerWindow window;
  for (const char* name : {"Atlantic", "Atlantic.", "Hans ", "CON", "nul.txt", "LPT1"})
    window.addCareer(name, test::careerFile(1), test::patrolFile(1));

  window.scan();

  EXPECT_EQ(entriesOf(window.control<ChoiceCombo>("Combo15")),
            QStringList({"Atlantic", "Atlantic.", "CON", "Hans ", "LPT1", "nul.txt"}));
}
#endif

TEST(CareerScan, FindsTheCareersRootInAnyLetterCase) {
  CareerWindow window;
  QDir(window.documentsFolder()).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(window.documentsFolder() + "/sh3/Data/CFG/careers/Alpha"));

  window.scan();

  EXPECT_EQ(entriesOf(window.control<ChoiceCombo>("Combo15")), QStringList({"Alpha"}));
}

TEST(CareerScan, NoDocumentsFolderOrNoCareersRootLeavesCombo15Empty) {
  for (const bool documents : {false, true}) {
    SCOPED_TRACE(documents ? "no careers root" : "no documents folder");
    CareerWindow window;
    QDir(window.documentsFolder()).removeRecursively();
    if (documents) QDir().mkpath(window.documentsFolder());
    if (!documents)
      window.form.career().setDocumentsFolder(std::make_unique<FixedDocumentsFolder>(""));

    window.scan();

    EXPECT_EQ(window.control<ChoiceCombo>("Combo15")->count(), 0);
  }
}

// The working directory for a test's lifetime.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const QString& path) : previous_(QDir::currentPath()) {
    EXPECT_TRUE(QDir::setCurrent(path)) << path.toStdString();
  }
  ~WorkingDirectory() { QDir::setCurrent(previous_); }

 private:
  QString previous_;
};

// The Wine prefix lookup is for the Linux program; Windows asks its shell (windows.WindowsCareers).
#ifndef Q_OS_WIN
TEST(CareerScan, PlatformLookupFindsTheWinePrefixOfTheGameFolder) {
  test::ScratchHome home;
  QTemporaryDir scratch;
  const QString prefix = scratch.filePath("prefix");
  test::writeBytes(prefix + "/system.reg", "WINE REGISTRY Version 2\n");
  ASSERT_TRUE(QDir().mkpath(prefix + "/drive_c/Games/SH3/data/cfg"));
  const QString documents = prefix + "/drive_c/users/steamuser/Documents";
  ASSERT_TRUE(QDir().mkpath(documents + "/SH3/data/cfg/Careers/Kaleun"));
  // The platform's own documents folder holds another career that must not show.
  ASSERT_TRUE(QDir().mkpath(home.path() + "/Documents/SH3/data/cfg/Careers/Elsewhere"));
  WorkingDirectory inGame(prefix + "/drive_c/Games/SH3");
  test::RecordedMessages messages;
  Form1 form(messages);

  form.career().scan();

  EXPECT_EQ(entriesOf(form.control<ChoiceCombo>("Combo15")), QStringList({"Kaleun"}));
  EXPECT_EQ(form.career().careersRoot(), documents + "\\SH3\\data\\cfg\\Careers\\");
}
#endif

// HOME names the documents folder only outside Windows; windows.WindowsCareers asks the shell.
#ifndef Q_OS_WIN
TEST(CareerScan, PlatformLookupOutsideAPrefixUsesThePlatformDocumentsFolder) {
  test::ScratchHome home;
  ASSERT_TRUE(QDir().mkpath(home.path() + "/Documents/SH3/data/cfg/Careers/Elsewhere"));
  QTemporaryDir game;
  WorkingDirectory inGame(game.path());
  test::RecordedMessages messages;
  Form1 form(messages);

  form.career().scan();

  EXPECT_EQ(entriesOf(form.control<ChoiceCombo>("Combo15")), QStringList({"Elsewhere"}));
}
#endif

// --- where the page looked ---------------------------------------------------------------

// The notice in List2's area, when one is shown.
QLabel* noticeOf(const CareerWindow& window) {
  auto* list = window.control<ChoiceList>("List2");
  for (QLabel* label : list->viewport()->findChildren<QLabel*>())
    if (!label->isHidden()) return label;
  return nullptr;
}

QString readAs(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(widget);
  return read ? read->text(text) : QString();
}

QString nativeFolder(QString path) {
  if (path.endsWith(u'/')) path.chop(1);
  return QDir::toNativeSeparators(path);
}

TEST(CareerFolder, IsNamedOnTheCareerList) {
  CareerWindow window;
  window.addCareer("Kaleun", test::careerFile(1), test::patrolFile(1));

  window.scan();

  auto* careers = window.control<ChoiceCombo>("Combo15");
  const QString expected = "存档文件夹：" + nativeFolder(window.careersRoot());
  EXPECT_EQ(careers->toolTip(), expected);
  EXPECT_EQ(readAs(careers, QAccessible::Description), expected);
  EXPECT_EQ(noticeOf(window), nullptr);
  EXPECT_TRUE(readAs(window.control<ChoiceList>("List2"), QAccessible::Description).isEmpty());
}

// With no career, the list area says so, the folder it looked in and each prefix looked in
// besides, one line each; a screen reader reads the same from the list and the notice, and
// it fits the list area, in either language.
struct NoCareerCase {
  const char* name;
  Language language;
  bool documents;  // a documents folder was found
  const char16_t* noCareer;
  const char16_t* lookedIn;
  const char16_t* alsoLookedIn;
  const char16_t* noDocuments;
};

void PrintTo(const NoCareerCase& c, std::ostream* out) { *out << c.name; }

class NoCareer : public ::testing::TestWithParam<NoCareerCase> {};

TEST_P(NoCareer, TheListAreaSaysWhereThePageLooked) {
  const NoCareerCase& c = GetParam();
  test::LanguageScope scope;
  ASSERT_TRUE(setLanguage(c.language));
  CareerWindow window;
  // A path of Windows' separators wraps no more than a word: it is given places to break.
  const QStringList prefixes{
      "/home/player/.wine", "/home/player/.local/share/Steam/steamapps/compatdata/2000/pfx",
      "Z:\\home\\player\\.local\\share\\Steam\\steamapps\\compatdata\\2001\\pfx"};
  window.form.career().setDocumentsFolder(std::make_unique<FixedDocumentsFolder>(
      c.documents ? window.documentsFolder() : "", prefixes));

  window.scan();
  window.form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.form));
  window.control<QTabWidget>("SSTab1")->setCurrentIndex(1);

  QStringList lines{QString::fromUtf16(c.noCareer)};
  if (c.documents) lines << QString::fromUtf16(c.lookedIn) + nativeFolder(window.careersRoot());
  for (const QString& prefix : prefixes)
    lines << QString::fromUtf16(c.alsoLookedIn) + QDir::toNativeSeparators(prefix);
  const QString expected = lines.join(u'\n');
  QLabel* notice = noticeOf(window);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text().remove(QChar(0x200B)), expected);
  EXPECT_EQ(readAs(notice, QAccessible::Name), expected);
  EXPECT_EQ(readAs(window.control<ChoiceList>("List2"), QAccessible::Description), expected);
  if (!c.documents) {
    EXPECT_EQ(window.control<ChoiceCombo>("Combo15")->toolTip(), QString::fromUtf16(c.noDocuments));
  }
  const QWidget* area = window.control<ChoiceList>("List2")->viewport();
  // Drawn as the label wraps it: no line wider than the label, none below the list area.
  const QRect inside = notice->contentsRect();
  const QRect drawn = notice->fontMetrics().boundingRect(QRect(0, 0, inside.width(), 100000),
                                                         Qt::TextWordWrap, notice->text());
  EXPECT_LE(drawn.width(), inside.width()) << "a line too long to wrap";
  EXPECT_LE(notice->geometry().top() + inside.top() + drawn.height(), area->height());
  EXPECT_TRUE(area->rect().contains(notice->geometry()));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, NoCareer,
    ::testing::Values(NoCareerCase{"Chinese", Language::Chinese, true, u"未找到任何生涯存档。",
                                   u"查找的文件夹：", u"也查找了：", u""},
                      NoCareerCase{"English", Language::English, true, u"No career found.",
                                   u"Looked in: ", u"Also looked in: ", u""},
                      NoCareerCase{"NoDocumentsFolder", Language::Chinese, false,
                                   u"未找到任何生涯存档。", u"", u"也查找了：",
                                   u"未找到“文档”文件夹"}),
    [](const auto& info) { return std::string(info.param.name); });

// Careers found after all (the next start): the notice goes.
TEST(CareerFolder, TheNoticeGoesWhenCareersAreFound) {
  CareerWindow window;
  window.scan();
  ASSERT_NE(noticeOf(window), nullptr);
  window.addCareer("Kaleun", test::careerFile(1), test::patrolFile(1));

  window.scan();

  EXPECT_EQ(noticeOf(window), nullptr);
}

class WarningBlink : public test::CareerTest {};

TEST_F(WarningBlink, HidesAfter500AndShowsFor2000InTurn) {
  auto* timer = window.control<QTimer>("Timer1");
  auto* label = window.control<QLabel>("Label29");
  ASSERT_TRUE(timer->isActive());
  std::vector<std::pair<bool, int>> seen{{!label->isHidden(), timer->interval()}};

  for (int tick = 0; tick < 4; ++tick) {
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
    seen.emplace_back(!label->isHidden(), timer->interval());
  }

  const std::vector<std::pair<bool, int>> expected{
      {true, 500}, {false, 500}, {true, 2000}, {false, 500}, {true, 2000}};
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(timer->isActive());
}

}  // namespace
}  // namespace brakvell
