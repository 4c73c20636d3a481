// A career's pair replaced by a process that stops dead at each step of the replacement (a
// kill, a crash): the next start of the editor finds both files old or both new, and nothing
// of the program's left beside them.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include "career/CareerBackups.h"
#include "career/CareerPair.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileStore.h"
#include "support/CareerFixtures.h"

namespace brakvell {
namespace {

using test::readBytes;
using test::withValues;

constexpr int kStopped = 3;  // pair_kill_probe's status when it stopped at the step

enum class Pair { Old, New, Torn };

struct KillCase {
  const char* name;
  const char* step;
  bool restore;      // the probe restores a backup; else it saves a record
  Pair beforeStart;  // what the kill left
  bool recordLeft;
  Pair afterStart;  // what a fresh editor made of it
};

// Written but not recorded, nothing was put in place: the start leaves the two temporary
// files to the next save, as it leaves any (tests/career/busy_test.cpp).
bool strayUntilTheNextSave(const KillCase& c) { return !c.recordLeft; }

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

class PairKill : public test::CareerTest, public ::testing::WithParamInterface<KillCase> {
 protected:
  PairKill() {
    window.addCareer("Kaleun", oldCareers, oldPatrols);
    if (GetParam().restore) {
      newCareers = test::careerFile(3);
      newPatrols = test::patrolFile(3);
    } else {
      newCareers = withValues(oldCareers, "CAREER 000", {{"Renown", "4321"}});
      newPatrols = withValues(oldPatrols, "PATROL 000", {{"PromotionsNb", "9"}});
    }
  }

  // Runs the probe to the step; false when it did not stop there.
  bool killAt(const QString& step) {
    const QString backup = scratch.path();
    test::writeBytes(backup + "/careers.cfg", test::careerFile(3));
    test::writeBytes(backup + "/patrols.cfg", test::patrolFile(3));
    QStringList arguments{step, GetParam().restore ? "restore" : "save", record(), careers(),
                          patrols()};
    if (GetParam().restore) arguments << backup + "/careers.cfg" << backup + "/patrols.cfg";
    QProcess probe;
    probe.start(QCoreApplication::applicationDirPath() + "/pair_kill_probe", arguments);
    if (!probe.waitForFinished(60000)) {
      ADD_FAILURE() << "pair_kill_probe: " << probe.errorString().toStdString();
      return false;
    }
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    return probe.exitCode() == kStopped;
  }

  QString careers() const { return window.careerFilePath("Kaleun"); }
  QString patrols() const { return window.patrolFilePath("Kaleun"); }
  static QString record() { return pairRecordOf("Kaleun"); }
  Pair pair() const {
    const QByteArray c = readBytes(careers()), p = readBytes(patrols());
    if (c == oldCareers && p == oldPatrols) return Pair::Old;
    if (c == newCareers && p == newPatrols) return Pair::New;
    return Pair::Torn;
  }
  QStringList leftBeside() const {
    return QDir(window.careerFolder("Kaleun")).entryList(QDir::Files | QDir::Hidden);
  }

  const QByteArray oldCareers = test::careerFile(2);
  const QByteArray oldPatrols = test::patrolFile(2);
  QByteArray newCareers, newPatrols;
  QTemporaryDir scratch;
};

const QStringList kPair{"careers.cfg", "patrols.cfg"};

TEST_P(PairKill, AFreshEditorFindsBothFilesOldOrBothNew) {
  const KillCase& c = GetParam();
  ASSERT_TRUE(killAt(c.step)) << "the probe did not stop at " << c.step;
  EXPECT_EQ(pair(), c.beforeStart) << "the kill came at another step";
  EXPECT_EQ(QFileInfo::exists(record()), c.recordLeft);

  window.scan();

  EXPECT_EQ(pair(), c.afterStart);
  if (strayUntilTheNextSave(c)) {
    QStringList strays = leftBeside();
    strays.removeIf([](const QString& name) { return kPair.contains(name); });
    ASSERT_EQ(strays.size(), 2) << strays.join(' ').toStdString();
    for (const QString& name : strays)
      EXPECT_TRUE(isOwnTemporaryOf(window.careerFolder("Kaleun") + "/" + name, careers()) ||
                  isOwnTemporaryOf(window.careerFolder("Kaleun") + "/" + name, patrols()));
  } else {
    EXPECT_EQ(leftBeside(), kPair) << "a temporary file left beside the pair";
  }
  EXPECT_FALSE(QFileInfo::exists(record()));
  // What the start left is what the next start finds: nothing more to do.
  EXPECT_EQ(ProfileStore().completeLeftReplacement(record(), {careers(), patrols()}),
            LeftReplacement::None);
  EXPECT_EQ(pair(), c.afterStart);
}

// The game saved the career between the crash and the next start: its files stay as it left
// them, whatever the record says.
TEST_P(PairKill, AGameSaveAfterTheCrashIsNeverOverwritten) {
  const KillCase& c = GetParam();
  ASSERT_TRUE(killAt(c.step));
  const QByteArray gameCareers = test::careerFile(5), gamePatrols = test::patrolFile(5);
  test::writeBytes(careers(), gameCareers);
  test::writeBytes(patrols(), gamePatrols);

  window.scan();

  EXPECT_EQ(readBytes(careers()), gameCareers);
  EXPECT_EQ(readBytes(patrols()), gamePatrols);
  if (!strayUntilTheNextSave(c)) {
    EXPECT_EQ(leftBeside(), kPair);
  }
  EXPECT_FALSE(QFileInfo::exists(record()));
}

// Each step of a replacement, for a save and for a restore: "written" (both new files
// synced, no record yet), "recorded", "in place 1" (careers.cfg new, patrols.cfg old),
// "in place 2", "synced" (the record not yet removed).
INSTANTIATE_TEST_SUITE_P(
    Steps, PairKill,
    ::testing::Values(
        KillCase{"SaveWritten", "written", false, Pair::Old, false, Pair::Old},
        KillCase{"SaveRecorded", "recorded", false, Pair::Old, true, Pair::New},
        KillCase{"SaveFirstInPlace", "in place 1", false, Pair::Torn, true, Pair::New},
        KillCase{"SaveBothInPlace", "in place 2", false, Pair::New, true, Pair::New},
        KillCase{"SaveSynced", "synced", false, Pair::New, true, Pair::New},
        KillCase{"RestoreWritten", "written", true, Pair::Old, false, Pair::Old},
        KillCase{"RestoreRecorded", "recorded", true, Pair::Old, true, Pair::New},
        KillCase{"RestoreFirstInPlace", "in place 1", true, Pair::Torn, true, Pair::New},
        KillCase{"RestoreBothInPlace", "in place 2", true, Pair::New, true, Pair::New},
        KillCase{"RestoreSynced", "synced", true, Pair::New, true, Pair::New}),
    [](const auto& info) { return std::string(info.param.name); });

// A record is only ever followed to the career's own files and the program's temporary files
// beside them: one edited to name another file moves nothing.
using PairRecord = test::CareerTest;

TEST_F(PairRecord, NamingAnotherFileMovesNothing) {
  window.addCareer("Kaleun", test::careerFile(2), test::patrolFile(2));
  const QString folder = window.careerFolder("Kaleun");
  const QString other = window.careerFolder("Kaleun") + "/other.cfg";
  test::writeBytes(other, "[OTHER]\n");
  const QString stray = folder + "/careers.cfg.0123abcd.tmp";
  test::writeBytes(stray, "[STRAY]\n");
  const QByteArray careers = readBytes(window.careerFilePath("Kaleun"));
  test::writeBytes(
      pairRecordOf("Kaleun"),
      "[REPLACEMENT]\r\nFiles=1\r\nTarget1=" + window.careerFilePath("Kaleun").toUtf8() +
          "\r\nTemporary1=" + other.toUtf8() +
          "\r\nNew1=" + QCryptographicHash::hash("[OTHER]\n", QCryptographicHash::Sha256).toHex() +
          "\r\nOld1=none\r\n");

  window.scan();

  EXPECT_EQ(readBytes(window.careerFilePath("Kaleun")), careers);
  EXPECT_EQ(readBytes(other), "[OTHER]\n");
  EXPECT_FALSE(QFileInfo::exists(stray)) << "a stray temporary file of the program's stays";
  EXPECT_FALSE(QFileInfo::exists(pairRecordOf("Kaleun")));
}

}  // namespace
}  // namespace brakvell
