// A record the game saved again after the window showed it: the save is refused, the
// record read afresh, and the next save writes over the fresh values.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "career/CareerBackups.h"
#include "profile/ProfileStore.h"
#include "support/CareerFixtures.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::KeyValues;
using test::Message;
using test::readBytes;
using test::withValues;

const Message kChanged{"提示", "存档已被游戏或其他程序修改，已重新读取，请重新输入修改。"};
const char* const boxes[] = {"Text5",  "Text6",  "Text7",  "Text8", "Text9",
                             "Text10", "Text11", "Text12", "Text13"};

// A window showing record 1 of the career "Kaleun"; the test plays the game, which writes
// the files behind the window's back.
class ChangedOnDisk : public test::CareerTest {
 protected:
  ChangedOnDisk() {
    window.addCareer("Kaleun", test::careerFile(2), test::patrolFile(2));
    window.addCareer("Neu", test::careerFile(1), test::patrolFile(2));
    window.scan();
    window.choose("Combo15", "Kaleun");
    test::chooseRow(window.control<ChoiceList>("List2"), 1);
  }

  QString careerPath() const { return window.careerFilePath("Kaleun"); }
  QString patrolPath() const { return window.patrolFilePath("Kaleun"); }
  void gameWrites(const QString& path, const QByteArray& section, const KeyValues& values) {
    test::writeBytes(path, withValues(readBytes(path), section, values));
  }
  void type(const char* box, const QString& value) {
    test::replaceText(window.control<QLineEdit>(box), value);
  }
  void confirm() { test::click(window.control<QPushButton>("Command4")); }
  QStringList shown() const {
    QStringList values;
    for (const char* box : boxes) values.append(window.control<QLineEdit>(box)->text());
    return values;
  }
  bool checked() const { return window.control<ChoiceCheck>("Check2")->isChecked(); }
  QStringList backups() const {
    return QDir(CareerBackups::root() + "/Kaleun").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  }
};

struct GameSave {
  const char* name;
  bool careerFile;
  const char* key;
  const char* value;
  QStringList fresh;  // the boxes after the refusal
  bool freshChecked;
};

void PrintTo(const GameSave& c, std::ostream* out) { *out << c.name; }

class RefusedSave : public ChangedOnDisk, public ::testing::WithParamInterface<GameSave> {};

TEST_P(RefusedSave, WritesNothingReadsTheRecordAgainAndTheNextSaveWritesOverIt) {
  const GameSave& c = GetParam();
  type("Text5", "4321");
  type("Text6", "5");
  gameWrites(c.careerFile ? careerPath() : patrolPath(), c.careerFile ? "CAREER 001" : "PATROL 001",
             {{c.key, c.value}});
  const QByteArray gameCareers = readBytes(careerPath());
  const QByteArray gamePatrols = readBytes(patrolPath());

  confirm();

  EXPECT_EQ(window.messages.take(), std::vector<Message>{kChanged});
  EXPECT_EQ(readBytes(careerPath()), gameCareers);
  EXPECT_EQ(readBytes(patrolPath()), gamePatrols);
  EXPECT_EQ(backups(), QStringList());
  EXPECT_EQ(shown(), c.fresh);
  EXPECT_EQ(checked(), c.freshChecked);

  type("Text5", "4321");
  confirm();

  EXPECT_EQ(window.messages.take(), std::vector<Message>());
  EXPECT_EQ(readBytes(careerPath()), withValues(gameCareers, "CAREER 001", {{"Renown", "4321"}}));
  EXPECT_EQ(readBytes(patrolPath()), withValues(gamePatrols, "PATROL 001",
                                                {{"PromotionsNb", c.fresh[1].toUtf8()},
                                                 {"AssignQual", c.freshChecked ? "YES" : "No"}}));
  EXPECT_EQ(backups().size(), 1);
}

const QStringList record1{"100.5", "1", "2", "3", "4", "5", "6", "7", "8"};

QStringList with(QStringList values, int box, const QString& value) {
  values[box] = value;
  return values;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RefusedSave,
    ::testing::Values(
        GameSave{"Renown", true, "Renown", "2000", with(record1, 0, "2000"), true},
        GameSave{"Promotions", false, "PromotionsNb", "4", with(record1, 1, "4"), true},
        GameSave{"HiddenWounded", false, "NbMedalsWounded", "9", with(record1, 2, "9"), true},
        GameSave{"LastMedal", false, "NbMedals2ndCross", "12", with(record1, 8, "12"), true},
        GameSave{"AssignQual", false, "AssignQual", "No", record1, false},
        // "YES" shows as "Yes" does, but it is not what the window read.
        GameSave{"AssignQualSpelling", false, "AssignQual", "YES", record1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangedOnDisk, AValueTheGameWroteOutsideTheRecordIsKeptAndTheSaveGoesThrough) {
  type("Text5", "4321");
  gameWrites(careerPath(), "CAREER 000", {{"Renown", "2000"}});
  gameWrites(patrolPath(), "PATROL 000", {{"PromotionsNb", "4"}});
  const QByteArray gameCareers = readBytes(careerPath());
  const QByteArray gamePatrols = readBytes(patrolPath());

  confirm();

  EXPECT_EQ(window.messages.take(), std::vector<Message>());
  EXPECT_EQ(readBytes(careerPath()), withValues(gameCareers, "CAREER 001", {{"Renown", "4321"}}));
  EXPECT_EQ(readBytes(patrolPath()),
            withValues(gamePatrols, "PATROL 001", {{"AssignQual", "YES"}}));
  EXPECT_EQ(backups().size(), 1);
}

TEST_F(ChangedOnDisk, AWrongBoxIsReportedFirstAndKeepsWhatWasTyped) {
  type("Text5", "many");
  gameWrites(careerPath(), "CAREER 001", {{"Renown", "2000"}});
  const QByteArray gameCareers = readBytes(careerPath());

  confirm();

  EXPECT_EQ(
      window.messages.take(),
      std::vector<Message>(
          {{"你出错啦！", "“声望”数据输入错误！\r请输入0-300000之间的数\r所有数据未保存！"}}));
  EXPECT_EQ(shown(), with(record1, 0, "many"));
  EXPECT_EQ(readBytes(careerPath()), gameCareers);

  // Corrected, the save then finds the game's renown.
  type("Text5", "4321");
  confirm();
  EXPECT_EQ(window.messages.take(), std::vector<Message>{kChanged});
  EXPECT_EQ(shown(), with(record1, 0, "2000"));
  EXPECT_EQ(readBytes(careerPath()), gameCareers);
}

TEST_F(ChangedOnDisk, AfterASaveTheGamesNextChangeIsFoundToo) {
  type("Text5", "4321");
  confirm();
  ASSERT_EQ(window.messages.take(), std::vector<Message>());
  // The window's own save is no change of the game's.
  type("Text6", "9");
  confirm();
  ASSERT_EQ(window.messages.take(), std::vector<Message>());
  ASSERT_EQ(ProfileStore().readValue("PATROL 001", "PromotionsNb", patrolPath()), "9");

  type("Text6", "10");
  gameWrites(patrolPath(), "PATROL 001", {{"NbMedalsUboat", "30"}});
  const QByteArray gameCareers = readBytes(careerPath());
  const QByteArray gamePatrols = readBytes(patrolPath());
  confirm();

  EXPECT_EQ(window.messages.take(), std::vector<Message>{kChanged});
  EXPECT_EQ(readBytes(careerPath()), gameCareers);
  EXPECT_EQ(readBytes(patrolPath()), gamePatrols);
  EXPECT_EQ(shown(), with(with(with(record1, 0, "4321"), 1, "9"), 3, "30"));
}

TEST_F(ChangedOnDisk, ARecordTheGameAddsToAMissingCareerSectionIsFound) {
  window.choose("Combo15", "Neu");
  test::chooseRow(window.control<ChoiceList>("List2"), 1);
  ASSERT_EQ(window.control<QLineEdit>("Text5")->text(), "");
  const QString careers = window.careerFilePath("Neu");
  test::writeBytes(careers, readBytes(careers) + "[CAREER 001]\nRenown=70\n");
  const QByteArray gameCareers = readBytes(careers);
  type("Text5", "4321");

  confirm();

  EXPECT_EQ(window.messages.take(), std::vector<Message>{kChanged});
  EXPECT_EQ(window.control<QLineEdit>("Text5")->text(), "70");
  EXPECT_EQ(readBytes(careers), gameCareers);
}

// What the game (or the player) did to a file of the record shown, before 确认修改.
struct Removal {
  const char* name;
  bool careerFile;
  // The file's new bytes from its old ones; null: the file is deleted.
  QByteArray (*cut)(const QByteArray& bytes);
};

void PrintTo(const Removal& c, std::ostream* out) { *out << c.name; }

// The bytes up to the header of `section`, or up to its end when `keepHeader`.
QByteArray cutAt(const QByteArray& bytes, const QByteArray& section, bool keepHeader) {
  const QByteArray header = "[" + section + "]";
  const qsizetype at = bytes.indexOf(header);
  EXPECT_GE(at, 0) << section.toStdString();
  return bytes.left(keepHeader ? at + header.size() + 1 : at);
}

class RemovedSinceShown : public ChangedOnDisk, public ::testing::WithParamInterface<Removal> {};

// The file or the record's section is gone: the save is refused as for a changed value, and
// nothing is created or written.
TEST_P(RemovedSinceShown, RefusesTheSaveAndCreatesNothing) {
  const Removal& c = GetParam();
  const QString path = c.careerFile ? careerPath() : patrolPath();
  type("Text5", "4321");
  if (c.cut == nullptr)
    ASSERT_TRUE(QFile::remove(path));
  else
    test::writeBytes(path, c.cut(readBytes(path)));
  const QByteArray careers = readBytes(careerPath()), patrols = readBytes(patrolPath());
  const bool careersThere = QFileInfo::exists(careerPath());
  const bool patrolsThere = QFileInfo::exists(patrolPath());

  confirm();

  EXPECT_EQ(window.messages.take(), std::vector<Message>{kChanged});
  EXPECT_EQ(QFileInfo::exists(careerPath()), careersThere);
  EXPECT_EQ(QFileInfo::exists(patrolPath()), patrolsThere);
  EXPECT_EQ(readBytes(careerPath()), careers);
  EXPECT_EQ(readBytes(patrolPath()), patrols);
  EXPECT_EQ(backups(), QStringList());
  EXPECT_NE(window.control<QLineEdit>("Text5")->text(), "4321") << "read afresh";
}

INSTANTIATE_TEST_SUITE_P(
    Removals, RemovedSinceShown,
    ::testing::Values(Removal{"CareerFileDeleted", true, nullptr},
                      Removal{"PatrolFileDeleted", false, nullptr},
                      Removal{"CareerSectionGone", true,
                              [](const QByteArray& b) { return cutAt(b, "CAREER 001", false); }},
                      Removal{"PatrolSectionGone", false,
                              [](const QByteArray& b) { return cutAt(b, "PATROL 001", false); }},
                      Removal{"CareerFileCutAfterTheHeader", true,
                              [](const QByteArray& b) { return cutAt(b, "CAREER 001", true); }},
                      Removal{"CareerSectionRenamed", true,
                              [](const QByteArray& b) {
                                return QByteArray(b).replace("[CAREER 001]", "[CAREER 901]");
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brakvell
