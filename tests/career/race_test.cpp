// The game saves a career while 确认修改 or 恢复 is replacing its files, after the backup and
// before a file is put in place: what the game wrote survives, the pair stays whole, and the
// window reads the record again.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/ChoiceWidgets.h"
#include "career/CareerBackups.h"
#include "career/CareerPair.h"
#include "profile/BusyRetry.h"
#include "support/CareerFixtures.h"
#include "support/ExpectedMessages.h"
#include "support/ModalDialogs.h"
#include "support/UserInput.h"

namespace brakvell {
namespace {

using test::Message;
using test::readBytes;
using test::withValues;

struct RaceCase {
  const char* name;
  bool restore;            // 恢复 of a backup; else 确认修改 of record 1
  const char* during;      // the file whose move the game's save comes before
  bool gameWritesCareers;  // the game's save writes careers.cfg too (patrols.cfg always)
};

void PrintTo(const RaceCase& c, std::ostream* out) { *out << c.name; }

bool sameFile(const QString& a, const QString& b) {
  return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

class GameSavesMeanwhile : public test::CareerTest, public ::testing::WithParamInterface<RaceCase> {
 protected:
  GameSavesMeanwhile() {
    window.addCareer("Kaleun", oldCareers, oldPatrols);
    if (GetParam().restore) {
      const QString backup = CareerBackups::root() + "/Kaleun/2001-01-01_12-00-00-000";
      test::writeBytes(backup + "/careers.cfg", test::careerFile(3));
      test::writeBytes(backup + "/patrols.cfg", test::patrolFile(3));
      test::writeBytes(backup + "/" + CareerBackups::kMarkerFile, "[BACKUP]\r\nNumber=1\r\n");
    }
    window.scan();
    window.choose("Combo15", "Kaleun");
    test::chooseRow(window.control<ChoiceList>("List2"), 1);
  }
  ~GameSavesMeanwhile() override { setBusySeam({}); }

  QString careers() const { return window.careerFilePath("Kaleun"); }
  QString patrols() const { return window.patrolFilePath("Kaleun"); }

  // The stand-in game saves once, right before the editor's first try to move `during` in
  // place (the backup is made by then).
  void gameSavesBefore(const QString& during) {
    setBusySeam([this, during](FileOperation operation, const QString& path) {
      if (operation != FileOperation::Replace || saved || !sameFile(path, during)) return false;
      saved = true;
      backupsWhenTheGameSaved = backups();
      if (GetParam().gameWritesCareers) test::writeBytes(careers(), gameCareers);
      test::writeBytes(patrols(), gamePatrols);
      return false;
    });
  }

  QStringList backups() const {
    return QDir(CareerBackups::root() + "/Kaleun").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  }
  QStringList leftBeside() const {
    return QDir(window.careerFolder("Kaleun")).entryList(QDir::Files | QDir::Hidden);
  }

  // Presses 恢复备份… and restores the backup the dialog preselects.
  void restoreNewest() {
    const test::WhenDialogOpens restore(
        "RestoreBackupDialog", [](QDialog& dialog) { test::clickButton(dialog, "RestoreButton"); });
    test::click(window.control<QPushButton>("RestoreBackupButton"));
    EXPECT_TRUE(restore.opened());
  }

  const QByteArray oldCareers = test::careerFile(2);
  const QByteArray oldPatrols = test::patrolFile(2);
  const QByteArray gameCareers = withValues(oldCareers, "CAREER 001", {{"Renown", "2000"}});
  const QByteArray gamePatrols = withValues(oldPatrols, "PATROL 001", {{"PromotionsNb", "4"}});
  bool saved = false;
  QStringList backupsWhenTheGameSaved;
};

TEST_P(GameSavesMeanwhile, TheGamesSaveSurvivesWholeAndTheRecordIsReadAgain) {
  const RaceCase& c = GetParam();
  const QStringList backupsBefore = backups();
  gameSavesBefore(window.careerFolder("Kaleun") + "/" + c.during);
  test::replaceText(window.control<QLineEdit>("Text5"), "4321");

  if (c.restore) {
    window.messages.answerNext(SaveAnswer::Discard);  // the renown typed goes with the restore
    restoreNewest();
  } else {
    test::click(window.control<QPushButton>("Command4"));
  }

  ASSERT_TRUE(saved) << "the game never saved";
  const std::vector<Message> expected =
      c.restore ? std::vector<Message>{test::kUnsavedQuestion, test::kGameSavedDuringRestore}
                : std::vector<Message>{test::kGameSavedDuringSave};
  EXPECT_EQ(window.messages.take(), expected);
  EXPECT_EQ(readBytes(careers()), c.gameWritesCareers ? gameCareers : oldCareers);
  EXPECT_EQ(readBytes(patrols()), gamePatrols);
  EXPECT_EQ(leftBeside(), QStringList({"careers.cfg", "patrols.cfg"}));
  EXPECT_FALSE(QFileInfo::exists(pairRecordOf("Kaleun")));
  // The record as the game left it, the typed renown gone.
  EXPECT_EQ(window.control<QLineEdit>("Text5")->text(), c.gameWritesCareers ? "2000" : "100.5");
  EXPECT_EQ(window.control<QLineEdit>("Text6")->text(), "4");
  // The backup was made before the game saved; a failed restore keeps none of its own.
  EXPECT_NE(backupsWhenTheGameSaved, backupsBefore) << "no backup made before the move";
  if (c.restore) {
    EXPECT_EQ(backups(), backupsBefore);
  } else {
    ASSERT_EQ(backups().size(), 1);
    const QString backup = CareerBackups::root() + "/Kaleun/" + backups()[0];
    EXPECT_EQ(readBytes(backup + "/careers.cfg"), oldCareers);
    EXPECT_EQ(readBytes(backup + "/patrols.cfg"), oldPatrols);
  }

  // The next save writes over what the game saved.
  setBusySeam({});
  if (c.restore) return;
  test::replaceText(window.control<QLineEdit>("Text5"), "4321");
  test::click(window.control<QPushButton>("Command4"));
  EXPECT_EQ(window.messages.take(), std::vector<Message>());
  EXPECT_EQ(readBytes(careers()), withValues(c.gameWritesCareers ? gameCareers : oldCareers,
                                             "CAREER 001", {{"Renown", "4321"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Moments, GameSavesMeanwhile,
    ::testing::Values(
        RaceCase{"SaveBeforeTheFirstMove", false, "careers.cfg", true},
        RaceCase{"SaveBeforeTheFirstMoveThePatrolFileAlone", false, "careers.cfg", false},
        RaceCase{"SaveBetweenTheMoves", false, "patrols.cfg", true},
        RaceCase{"SaveBetweenTheMovesThePatrolFileAlone", false, "patrols.cfg", false},
        RaceCase{"RestoreBeforeTheFirstMove", true, "careers.cfg", true},
        RaceCase{"RestoreBeforeTheFirstMoveThePatrolFileAlone", true, "careers.cfg", false},
        RaceCase{"RestoreBetweenTheMoves", true, "patrols.cfg", true},
        RaceCase{"RestoreBetweenTheMovesThePatrolFileAlone", true, "patrols.cfg", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brakvell
