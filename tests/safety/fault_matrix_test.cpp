// Every reaction that writes, against every fault of the disk at the files it writes or
// reads: the faulting action runs in a copy of the program as an ordinary user (so that a
// refusal is real also for root) and must give its message and change no file; then,
// without the fault, the same action of the program must work.
#include <QtGlobal>

// Windows has no copy of a process running as another user, no file-size limit and no
// folder that its read-only attribute protects: the faults it has (a read-only file, a
// missing folder, a folder in the way) are tested in tests/windows.
#ifndef Q_OS_WIN

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iterator>
#include <optional>

#include "app/ChoiceWidgets.h"
#include "profile/ProfileStore.h"
#include "support/ExpectedMessages.h"
#include "support/LoadoutWindow.h"
#include "support/ModalDialogs.h"
#include "support/SafetyWindow.h"
#include "support/StartupWatch.h"
#include "support/Unprivileged.h"
#include "support/UserInput.h"
#include "window/Program.h"

namespace brakvell {
namespace {

using test::ChildRun;
using test::Message;
using test::readBytes;
using test::SafetyWindow;
using test::storedValue;
using Shown = std::vector<Message>;

enum class Fault {
  ReadOnlyFile,
  ReadOnlyFolder,
  MissingFolder,
  FolderInTheWay,
  FullDisk,
  UnreadableFile
};
constexpr Fault kFaults[] = {Fault::ReadOnlyFile,   Fault::ReadOnlyFolder, Fault::MissingFolder,
                             Fault::FolderInTheWay, Fault::FullDisk,       Fault::UnreadableFile};
const char* const kFaultNames[] = {"ReadOnlyFile",   "ReadOnlyFolder", "MissingFolder",
                                   "FolderInTheWay", "FullDisk",       "UnreadableFile"};
constexpr int kFaultCount = int(std::size(kFaults));
static_assert(std::size(kFaultNames) == std::size(kFaults), "a name for every fault");

bool refusedForPermission(Fault fault) {
  return fault == Fault::ReadOnlyFile || fault == Fault::ReadOnlyFolder ||
         fault == Fault::UnreadableFile;
}

// The file at fault: one the action writes or reads; a folder fault hits its folder.
enum class Target { Settings, SettingsBackup, CareerFile, PatrolFile };

const QString kCareer = QStringLiteral("Atlantic");

QString realPath(const SafetyWindow& window, Target target) {
  switch (target) {
    case Target::Settings:
      return window.game.settingsPath();
    case Target::SettingsBackup:
      return window.game.path("data/cfg/basic.baa");
    case Target::CareerFile:
      return window.careerFolder(kCareer) + "/careers.cfg";
    case Target::PatrolFile:
      return window.careerFolder(kCareer) + "/patrols.cfg";
  }
  return {};
}

// The path as the program spells it, which the message shows as test::shownPath() does.
QString spelledPath(const SafetyWindow& window, Target target) {
  const QString careers = window.game.documentsPath() + "\\SH3\\data\\cfg\\Careers\\" + kCareer;
  switch (target) {
    case Target::Settings:
      return QStringLiteral("./data/Cfg/basic.cfg");
    case Target::SettingsBackup:
      return QStringLiteral("./data/cfg/basic.baa");
    case Target::CareerFile:
      return careers + "/careers.cfg";
    case Target::PatrolFile:
      return careers + "/patrols.cfg";
  }
  return {};
}

enum class Outcome {
  WriteFailure,    // the window's write-failure message, naming `named`
  RestoreFailure,  // Command1's own message
  StartupFailure,  // the start-up message; the program ends without showing its window
  BackupFailure,   // the career backup could not be made, so the save wrote nothing
  NothingToWrite,  // the reaction finds no present key to write: no message, no change
  Unaffected,      // the action does not write where the fault is: it works, and the
                   // file at fault keeps its bytes
};

struct Expect {
  Outcome outcome;
  Target named = Target::Settings;
};

constexpr Expect failed(Target named = Target::Settings) { return {Outcome::WriteFailure, named}; }
constexpr Expect kNothingToWrite{Outcome::NothingToWrite};

Shown expectedMessages(const SafetyWindow& window, const Expect& expect, Fault fault) {
  switch (expect.outcome) {
    case Outcome::WriteFailure:
      return {test::writeFailure(test::shownPath(spelledPath(window, expect.named)),
                                 refusedForPermission(fault))};
    case Outcome::RestoreFailure:
      return {test::kRestoreFailed};
    case Outcome::StartupFailure:
      return {test::kNoGameFolder};
    case Outcome::BackupFailure:
      return {test::kCareerNotBackedUp};
    case Outcome::NothingToWrite:
    case Outcome::Unaffected:
      return {};
  }
  return {};
}

// --- driving the window --------------------------------------------------------------

void press(SafetyWindow& window, const char* button) {
  test::click(window.control<QPushButton>(button));
}

int took(SafetyWindow& window, Shown& shown) {
  shown = window.messages.take();
  return 0;
}

void nothing(SafetyWindow&) {}

// Class VIIC, its first period (1939).
void viic(SafetyWindow& window) {
  window.choose("Combo1", "VIIC");
  window.chooseAt("Combo2", 0);
}

void firstGun(SafetyWindow& window) { window.chooseAt("Combo9", 0); }

QString careerValue(const SafetyWindow& window, Target file, const char* key) {
  const char* section = file == Target::CareerFile ? "CAREER 000" : "PATROL 000";
  return ProfileStore().readValue(section, key, realPath(window, file));
}

// The first record of the career, with a new renown and promotion count typed in.
void careerRecordEdited(SafetyWindow& window) {
  window.choose("Combo15", kCareer);
  test::chooseRow(window.control<ChoiceList>("List2"), 0);
  test::replaceText(window.control<QLineEdit>("Text5"), "4321");
  test::replaceText(window.control<QLineEdit>("Text6"), "5");
}

// As careerRecordEdited, after a first save of this run (which made the career's backup).
void careerRecordEditedAfterASave(SafetyWindow& window) {
  window.choose("Combo15", kCareer);
  test::chooseRow(window.control<ChoiceList>("List2"), 0);
  test::replaceText(window.control<QLineEdit>("Text5"), "1234");
  press(window, "Command4");
  ASSERT_EQ(careerValue(window, Target::CareerFile, "Renown"), "1234");
  careerRecordEdited(window);
}

// The same, with three more patrols in the patrol file (copies of its last), so that it is
// larger than the career file and a full disk can leave room for the career file alone.
void careerRecordEditedAfterASaveWithMorePatrols(SafetyWindow& window) {
  const QString patrols = realPath(window, Target::PatrolFile);
  const QByteArray bytes = readBytes(patrols);
  const QByteArray last = bytes.mid(bytes.indexOf("[PATROL 001]"));
  QByteArray more = bytes;
  for (const char* number : {"002", "003", "004"})
    more += "\r\n" + QByteArray(last).replace("PATROL 001", QByteArray("PATROL ") + number);
  test::writeBytes(patrols, more);
  careerRecordEditedAfterASave(window);
}

bool careerRecordSaved(const SafetyWindow& window) {
  return careerValue(window, Target::CareerFile, "Renown") == "4321" &&
         careerValue(window, Target::PatrolFile, "PromotionsNb") == "5";
}

// The settings changed since the backup was made, so that a restore shows.
void fatigueSwitchedOff(SafetyWindow& window) {
  test::click(window.control<ChoiceCheck>("Check1"));
}

int pressCommand1(SafetyWindow& window, Shown& shown) {
  // 恢复 in the look before the restore, when the backup could be read for it.
  test::restoreDefaults(window.control<QPushButton>("Command1"));
  return took(window, shown);
}

bool settingsAreTheBackup(const SafetyWindow& window) {
  return window.game.settings() == readBytes(realPath(window, Target::SettingsBackup));
}

// A game folder the program has never started in.
void withoutBackup(SafetyWindow& window) {
  ASSERT_TRUE(QFile::remove(realPath(window, Target::SettingsBackup)));
}

bool backupMade(const SafetyWindow& window) {
  return QFileInfo(realPath(window, Target::SettingsBackup)).isFile() &&
         settingsAreTheBackup(window);
}

// A fatigue value changed by hand since the first start, which start-up writes over.
void fatigueChangedByHand(SafetyWindow& window) {
  ASSERT_TRUE(ProfileStore().writeValue("FATIGUE_COEF", "SpecificFactor60", "-0.2",
                                        realPath(window, Target::Settings)));
}

// The fatigue-off values written, and the backup still as the first start made it.
bool startedKeepingTheBackup(const SafetyWindow& window) {
  return storedValue("FATIGUE_COEF", "SpecificFactor60") == "-5" &&
         readBytes(realPath(window, Target::SettingsBackup)) ==
             readBytes(test::sourcePath("demo/game/data/cfg/basic.cfg"));
}

// A game folder the program has never started in, with a fatigue value tuned by hand.
void handTunedWithoutBackup(SafetyWindow& window) {
  withoutBackup(window);
  fatigueChangedByHand(window);
}

// The first backup holds the hand-tuned file; the fatigue step wrote over it only after.
bool handTunedValuesBackedUp(const SafetyWindow& window) {
  QTemporaryDir dir;
  const QString handTuned = dir.filePath("basic.cfg");
  test::writeBytes(handTuned, readBytes(test::sourcePath("demo/game/data/cfg/basic.cfg")));
  EXPECT_TRUE(ProfileStore().writeValue("FATIGUE_COEF", "SpecificFactor60", "-0.2", handTuned));
  return storedValue("FATIGUE_COEF", "SpecificFactor60") == "-5" &&
         readBytes(realPath(window, Target::SettingsBackup)) == readBytes(handTuned);
}

// The whole program, as started from the game folder.
int startProgram(SafetyWindow&, Shown& shown) {
  test::RecordedMessages messages;
  test::ShownWindows windows;
  const int status = runProgram(messages);
  shown = messages.take();
  // Exit status 1 goes with no window, 0 with the window shown once.
  return windows.count() == (status == 0 ? 1 : 0) ? status : 2;
}

// --- the matrix ------------------------------------------------------------------------

constexpr rlim_t kFullDisk = 1024;  // bytes; every file written here is larger

struct Row {
  const char* name;
  Target target;
  void (*prepare)(SafetyWindow&);  // up to just before the action
  int (*act)(SafetyWindow&, Shown&);
  bool (*worked)(const SafetyWindow&);
  // By fault, in the order of kFaults; no value: not a case of its own (see the comment).
  std::optional<Expect> cells[kFaultCount];
  // The file-size limit of the full disk, where it is not kFullDisk.
  rlim_t (*fullDiskLimit)(const SafetyWindow&) = nullptr;
};

const Row kRows[] = {
    {"Combo4_ForeTubeType",
     Target::Settings,
     [](SafetyWindow& w) {
       viic(w);
       w.chooseAt("Combo3", 1);
     },
     [](SafetyWindow& w, Shown& shown) {
       w.chooseAt("Combo4", 6);
       return took(w, shown);
     },
     [](const SafetyWindow&) { return storedValue("SUBMARINE_AMMO3", "ForeTube01") == "6"; },
     {failed(), failed(), failed(), failed(), failed(), failed()}},

    {"Combo6_ReserveTorpedoType",
     Target::Settings,
     [](SafetyWindow& w) {
       viic(w);
       w.chooseAt("Combo5", 0);
     },
     [](SafetyWindow& w, Shown& shown) {
       w.chooseAt("Combo6", 6);
       return took(w, shown);
     },
     [](const SafetyWindow&) { return storedValue("SUBMARINE_AMMO3", "ForeResIntern00") == "6"; },
     {failed(), failed(), failed(), failed(), failed(), failed()}},

    {"Combo8_ExtraTorpedoType",
     Target::Settings,
     [](SafetyWindow& w) {
       viic(w);
       w.chooseAt("Combo7", 0);
     },
     [](SafetyWindow& w, Shown& shown) {
       w.chooseAt("Combo8", 6);
       return took(w, shown);
     },
     [](const SafetyWindow&) { return storedValue("SUBMARINE_AMMO3", "ForeResExtra00") == "6"; },
     {failed(), failed(), failed(), failed(), failed(), failed()}},

    // The count key is written whatever the file holds, so a missing file is reported too.
    {"Combo14_ReserveCount",
     Target::Settings,
     viic,
     [](SafetyWindow& w, Shown& shown) {
       w.chooseAt("Combo14", 6);
       return took(w, shown);
     },
     [](const SafetyWindow&) {
       return storedValue("SUBMARINE_AMMO3", "ForeResIntern") == "7" &&
              storedValue("SUBMARINE_AMMO3", "ForeResIntern06") == "0";
     },
     {failed(), failed(), failed(), failed(), failed(), failed()}},

    // Only year keys that hold a value are written: without the file there are none. A file
    // that cannot be read still holds them, so the lost change is reported.
    {"Command3_EquipmentYear",
     Target::Settings,
     [](SafetyWindow& w) {
       w.chooseAt("Combo12", 0);
       w.chooseAt("Combo13", 6);
     },
     [](SafetyWindow& w, Shown& shown) {
       press(w, "Command3");
       return took(w, shown);
     },
     [](const SafetyWindow&) {
       return storedValue("EQUIP0", "Year0") == "1945" && storedValue("EQUIP0", "Year2") == "1945";
     },
     {failed(), failed(), kNothingToWrite, kNothingToWrite, failed(), failed()}},

    // "1942.0" is written back as "1942" by the nested year choice; without the file the
    // gun has no year, and no date is written. One that cannot be read has one.
    {"Combo9_GunWithNestedYear",
     Target::Settings,
     nothing,
     [](SafetyWindow& w, Shown& shown) {
       w.chooseAt("Combo9", 4);
       return took(w, shown);
     },
     [](const SafetyWindow&) { return storedValue("AMMO_TYPE4", "Year") == "1942"; },
     {failed(), failed(), kNothingToWrite, kNothingToWrite, failed(), failed()}},

    {"Combo10_GunYear",
     Target::Settings,
     firstGun,
     [](SafetyWindow& w, Shown& shown) {
       w.chooseAt("Combo10", 5);
       return took(w, shown);
     },
     [](const SafetyWindow&) { return storedValue("AMMO_TYPE0", "Year") == "1944"; },
     {failed(), failed(), failed(), failed(), failed(), failed()}},

    {"Combo11_GunMonth",
     Target::Settings,
     firstGun,
     [](SafetyWindow& w, Shown& shown) {
       w.chooseAt("Combo11", 11);
       return took(w, shown);
     },
     [](const SafetyWindow&) { return storedValue("AMMO_TYPE0", "Month") == "12"; },
     {failed(), failed(), failed(), failed(), failed(), failed()}},

    {"Command2_GunCounts",
     Target::Settings,
     [](SafetyWindow& w) {
       firstGun(w);
       test::replaceText(w.control<QLineEdit>("Text1"), "150");
       test::click(w.control<QLineEdit>("Text1"));
     },
     [](SafetyWindow& w, Shown& shown) {
       press(w, "Command2");
       return took(w, shown);
     },
     [](const SafetyWindow&) { return storedValue("AMMO_TYPE0", "AP") == "150"; },
     {failed(), failed(), failed(), failed(), failed(), failed()}},

    // Switching off writes present keys only: without the file there are none; a file that
    // cannot be read still holds them.
    {"Check1_FatigueOff",
     Target::Settings,
     nothing,
     [](SafetyWindow& w, Shown& shown) {
       test::click(w.control<ChoiceCheck>("Check1"));
       return took(w, shown);
     },
     [](const SafetyWindow&) {
       return storedValue("FATIGUE_COEF", "SpecificFactor60") == "-5" &&
              storedValue("FATIGUE_COEF", "RegularFactor00") == "0.00";
     },
     {failed(), failed(), kNothingToWrite, kNothingToWrite, failed(), failed()}},

    // Switching on always writes its 21 keys.
    {"Check1_FatigueOn",
     Target::Settings,
     [](SafetyWindow& w) { test::click(w.control<ChoiceCheck>("Check1")); },
     [](SafetyWindow& w, Shown& shown) {
       test::click(w.control<ChoiceCheck>("Check1"));
       return took(w, shown);
     },
     [](const SafetyWindow&) {
       return storedValue("FATIGUE_COEF", "SpecificFactor60") == "-0.1" &&
              storedValue("FATIGUE_COEF", "RegularFactor00") == "0.01";
     },
     {failed(), failed(), failed(), failed(), failed(), failed()}},

    // The missing folder takes the backup with it.
    {"Command1_Restore",
     Target::Settings,
     fatigueSwitchedOff,
     pressCommand1,
     settingsAreTheBackup,
     {Expect{Outcome::RestoreFailure}, Expect{Outcome::RestoreFailure},
      Expect{Outcome::RestoreFailure}, Expect{Outcome::RestoreFailure},
      Expect{Outcome::RestoreFailure}, Expect{Outcome::RestoreFailure}}},

    // The backup is only read: read-only it restores as ever, and a full disk cannot hurt
    // it. Its folder is the settings file's (the row above).
    {"Command1_Backup",
     Target::SettingsBackup,
     fatigueSwitchedOff,
     pressCommand1,
     settingsAreTheBackup,
     {Expect{Outcome::Unaffected}, std::nullopt, std::nullopt, Expect{Outcome::RestoreFailure},
      std::nullopt, Expect{Outcome::RestoreFailure}}},

    // The first save of a run backs the career up first: reading the files is enough for
    // that, except where one is missing (left out of the backup); a full disk stops it.
    {"Command4_FirstSaveOfTheRun",
     Target::CareerFile,
     careerRecordEdited,
     [](SafetyWindow& w, Shown& shown) {
       press(w, "Command4");
       return took(w, shown);
     },
     careerRecordSaved,
     {failed(Target::CareerFile), failed(Target::CareerFile), failed(Target::CareerFile),
      failed(Target::CareerFile), Expect{Outcome::BackupFailure}, Expect{Outcome::BackupFailure}}},

    // Later saves: the career file is written first, so a fault of the career folder
    // names it.
    {"Command4_CareerFile",
     Target::CareerFile,
     careerRecordEditedAfterASave,
     [](SafetyWindow& w, Shown& shown) {
       press(w, "Command4");
       return took(w, shown);
     },
     careerRecordSaved,
     {failed(Target::CareerFile), failed(Target::CareerFile), failed(Target::CareerFile),
      failed(Target::CareerFile), failed(Target::CareerFile), failed(Target::CareerFile)}},

    // The patrol file alone at fault; its folder is the career file's (the row above).
    // The full disk leaves room for the career file only.
    {"Command4_PatrolFile",
     Target::PatrolFile,
     careerRecordEditedAfterASaveWithMorePatrols,
     [](SafetyWindow& w, Shown& shown) {
       press(w, "Command4");
       return took(w, shown);
     },
     careerRecordSaved,
     {failed(Target::PatrolFile), std::nullopt, std::nullopt, failed(Target::PatrolFile),
      failed(Target::PatrolFile), failed(Target::PatrolFile)},
     [](const SafetyWindow& w) {
       return rlim_t(QFileInfo(realPath(w, Target::CareerFile)).size() +
                     QFileInfo(realPath(w, Target::PatrolFile)).size()) /
              2;
     }},

    // Start-up copies basic.cfg to a basic.baa that does not exist yet (one that exists is
    // never touched: the last row). A missing folder takes basic.cfg with it: its check ends
    // the program with the same message.
    {"Startup_SettingsBackup",
     Target::SettingsBackup,
     withoutBackup,
     startProgram,
     backupMade,
     {std::nullopt, Expect{Outcome::StartupFailure}, Expect{Outcome::StartupFailure},
      Expect{Outcome::StartupFailure}, Expect{Outcome::StartupFailure}}},

    // The same first start over a hand-tuned fatigue value: the backup comes before the
    // fatigue step, so a backup that cannot be made leaves basic.cfg as the player had it.
    {"Startup_FirstBackupBeforeFatigue",
     Target::SettingsBackup,
     handTunedWithoutBackup,
     startProgram,
     handTunedValuesBackedUp,
     {std::nullopt, Expect{Outcome::StartupFailure}, Expect{Outcome::StartupFailure},
      Expect{Outcome::StartupFailure}, Expect{Outcome::StartupFailure}}},

    // The settings file that start-up copies: read-only it is copied as ever; one that cannot
    // be read cannot be backed up, and a folder in its place is no settings file (its check).
    // Its folder is the backup's (the rows above).
    {"Startup_SettingsSource",
     Target::Settings,
     withoutBackup,
     startProgram,
     backupMade,
     {Expect{Outcome::Unaffected}, std::nullopt, std::nullopt, Expect{Outcome::StartupFailure},
      std::nullopt, Expect{Outcome::StartupFailure}}},

    // An existing backup is never touched, not even read: read-only or unreadable, the
    // program starts, and its fatigue step writes basic.cfg beside it.
    {"Startup_ExistingBackup",
     Target::SettingsBackup,
     fatigueChangedByHand,
     startProgram,
     startedKeepingTheBackup,
     {Expect{Outcome::Unaffected}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
      Expect{Outcome::Unaffected}}},
};

// --- applying a fault ------------------------------------------------------------------

constexpr QFile::Permissions kReadOnly =
    QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kReadOnlyFolder =
    kReadOnly | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
constexpr QFile::Permissions kUnreadable{};

// A fault of the disk at `file` (or its folder) while it lives; the full disk belongs to
// the process that writes and is not made here.
class AppliedFault {
 public:
  AppliedFault(Fault fault, const QString& file, const QString& scratch)
      : fault_(fault), file_(file), folder_(QFileInfo(file).absolutePath()) {
    switch (fault_) {
      case Fault::ReadOnlyFile:
      case Fault::UnreadableFile:
        permissions_ = QFile::permissions(file_);
        EXPECT_TRUE(
            QFile::setPermissions(file_, fault_ == Fault::ReadOnlyFile ? kReadOnly : kUnreadable));
        break;
      case Fault::ReadOnlyFolder:
        permissions_ = QFile::permissions(folder_);
        EXPECT_TRUE(QFile::setPermissions(folder_, kReadOnlyFolder));
        break;
      case Fault::MissingFolder:
        away_ = scratch + "/away";
        EXPECT_TRUE(QDir().rename(folder_, away_));
        break;
      case Fault::FolderInTheWay:
        existed_ = QFileInfo(file_).isFile();
        bytes_ = readBytes(file_);
        permissions_ = QFile::permissions(file_);
        EXPECT_TRUE(!existed_ || QFile::remove(file_));
        EXPECT_TRUE(QDir().mkdir(file_));
        break;
      case Fault::FullDisk:
        break;
    }
  }

  ~AppliedFault() {
    switch (fault_) {
      case Fault::ReadOnlyFile:
      case Fault::UnreadableFile:
        QFile::setPermissions(file_, permissions_);
        break;
      case Fault::ReadOnlyFolder:
        QFile::setPermissions(folder_, permissions_);
        break;
      case Fault::MissingFolder:
        EXPECT_TRUE(QDir().rename(away_, folder_));
        break;
      case Fault::FolderInTheWay:
        EXPECT_TRUE(QDir(file_).removeRecursively());
        if (existed_) {
          test::writeBytes(file_, bytes_);
          QFile::setPermissions(file_, permissions_);
        }
        break;
      case Fault::FullDisk:
        break;
    }
  }

  AppliedFault(const AppliedFault&) = delete;
  AppliedFault& operator=(const AppliedFault&) = delete;

 private:
  Fault fault_;
  QString file_, folder_, away_;
  QFile::Permissions permissions_;
  bool existed_ = false;
  QByteArray bytes_;
};

// --- the test --------------------------------------------------------------------------

struct Case {
  const Row* row;
  Fault fault;
};

std::string nameOf(const Case& c) {
  return std::string(c.row->name) + "_" + kFaultNames[int(c.fault)];
}

void PrintTo(const Case& c, std::ostream* out) { *out << nameOf(c); }

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const Row& row : kRows)
    for (Fault fault : kFaults)
      if (row.cells[int(fault)]) all.push_back({&row, fault});
  return all;
}

class FaultMatrix : public test::SafetyTest, public ::testing::WithParamInterface<Case> {};

TEST_P(FaultMatrix, GivesItsMessageChangesNoFileAndTheActionWorksWithoutTheFault) {
  const Row& row = *GetParam().row;
  const Fault fault = GetParam().fault;
  const Expect expect = *row.cells[int(fault)];
  row.prepare(window);
  window.reach();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(window.messages.take(), Shown{});
  ASSERT_FALSE(row.worked(window)) << "the action's effect is there before the action";

  const QString file = realPath(window, row.target);
  const rlim_t limit = row.fullDiskLimit ? row.fullDiskLimit(window) : kFullDisk;
  // The start-up copy writes the settings file's bytes.
  const Target written = row.target == Target::SettingsBackup ? Target::Settings : row.target;
  if (fault == Fault::FullDisk) {
    ASSERT_GT(rlim_t(QFileInfo(realPath(window, written)).size()), limit)
        << "the disk is not full enough";
  }
  test::shareWithOthers(window.scratch());
  test::shareWithOthers(window.home.path());
  // The program's own settings, which the whole program writes, are the player's too.
  test::shareWithOthers(QFileInfo(QFileInfo(QSettings().fileName()).path()).path());
  const test::FileTree original = test::filesBelow(window.scratch());

  {
    const AppliedFault applied(fault, file, window.scratch());
    const test::FileTree faulted = test::filesBelow(window.scratch());
    const ChildRun run = test::runUnprivilegedCopy([&](Shown& shown) {
      std::optional<test::FileSizeLimit> fullDisk;
      if (fault == Fault::FullDisk) fullDisk.emplace(limit);
      return row.act(window, shown);
    });
    EXPECT_FALSE(run.inputFailed) << "driving the window failed in the copy (see above)";
    EXPECT_EQ(run.result, expect.outcome == Outcome::StartupFailure ? 1 : 0);
    EXPECT_EQ(run.shown, expectedMessages(window, expect, fault));
    if (expect.outcome == Outcome::Unaffected) {
      EXPECT_TRUE(row.worked(window)) << "the action did not work";
      EXPECT_EQ(readBytes(file), faulted.value(QDir(window.scratch()).relativeFilePath(file)))
          << "the file at fault changed";
    } else {
      EXPECT_EQ(test::differences(faulted, test::filesBelow(window.scratch())), "");
    }
  }
  if (expect.outcome != Outcome::Unaffected) {
    EXPECT_EQ(test::differences(original, test::filesBelow(window.scratch())), "")
        << "with the fault removed";
  }

  // The program goes on, and the same action works now. A restore that worked in the copy
  // left nothing to restore, which the look before it says.
  const Shown again = row.act == pressCommand1 && settingsAreTheBackup(window)
                          ? Shown{test::kNothingToRestore}
                          : Shown{};
  Shown shown;
  EXPECT_EQ(row.act(window, shown), 0);
  EXPECT_EQ(shown, again);
  EXPECT_TRUE(row.worked(window)) << "the action did not work without the fault";
}

INSTANTIATE_TEST_SUITE_P(Reactions, FaultMatrix, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace brakvell

#endif  // Q_OS_WIN
