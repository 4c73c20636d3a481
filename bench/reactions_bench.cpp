// The window's reactions, run for real on the real window (offscreen), each against the
// floor of the files it touches: reading each file's bytes once, plus one atomic
// replacement of each file it writes, its folder synced as the editor's are (a write to the
// settings file also replaces the change record, after reading the file again; a career's
// pair also writes and removes the record of its replacement), measured in
// the same state of the program as the reaction and also in a loop of its own. Settings
// reactions run on the demo settings file and on the same file grown ten times; career
// reactions on a demo career and on a career of 100 records, each also with ten backups
// the program made before. Every timed iteration is one complete reaction, driven through
// the control's own signal; whatever it needs first happens outside the timed part. Each
// fixture has a data folder of its own, so that no case meets another's backups.
#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "app/ChangeRecord.h"
#include "app/ChoiceWidgets.h"
#include "career/CareerBackups.h"
#include "career/CareerEditor.h"
#include "career/CareerPair.h"
#include "career/DocumentsFolder.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileStore.h"
#include "profile/ReplacementRecord.h"
#include "window/Form1.h"

namespace {

using namespace brakvell;
using Clock = std::chrono::steady_clock;

const QString kHundredCareer = QStringLiteral("Patrols100");
const QString kDemoCareer = QStringLiteral("Atlantic");
constexpr int kRecords = 100;
// About the size of a change record after a few reactions.
constexpr qsizetype kChangeRecordSize = 2000;
// About the size of the record of a career's pair: two paths, two temporary names, four hashes.
constexpr qsizetype kReplacementRecordSize = 600;

QByteArray readAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
    std::abort();
  }
  return file.readAll();
}

void replace(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit() ||
      !brakvell::syncFolder(QFileInfo(path).absolutePath()).isEmpty()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::abort();
  }
}

void copyTree(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    const QString target = to + u'/' + QDir(from).relativeFilePath(source);
    QDir().mkpath(it.fileInfo().isDir() ? target : QFileInfo(target).path());
    if (it.fileInfo().isFile()) replace(target, readAll(source));
  }
}

// The settings file with sections the editor never reads appended until it is ten times
// its size, in its own line endings.
QByteArray grownTenTimes(const QByteArray& settings) {
  QByteArray out = settings;
  if (!out.endsWith('\n')) out += "\r\n";
  for (int section = 0; out.size() < 10 * settings.size(); ++section) {
    out += "\r\n[UNUSED_" + QByteArray::number(section) + "] ;\xCE\xB4\xD3\xC3\r\n";
    for (int key = 0; key < 20; ++key)
      out += "Value" + QByteArray::number(key) + "=" + QByteArray::number(section * key) + "\r\n";
  }
  return out;
}

// `sample` up to its section "<prefix> 000", then that section repeated as records 000
// to `count` - 1: a career of `count` records.
QByteArray repeatedRecords(const QByteArray& sample, const QByteArray& prefix, int count) {
  const QByteArray header = "[" + prefix + " 000]";
  const qsizetype start = sample.indexOf(header);
  if (start < 0) std::abort();
  const qsizetype bodyStart = sample.indexOf('\n', start) + 1;
  qsizetype end = sample.indexOf("\n[", bodyStart);
  end = end < 0 ? sample.size() : end + 1;
  const QByteArray ending = sample.mid(bodyStart - 2, 1) == "\r" ? "\r\n" : "\n";
  const QByteArray body = sample.mid(bodyStart, end - bodyStart);
  QByteArray out = sample.left(start);
  for (int record = 0; record < count; ++record)
    out += "[" + prefix + " " + QByteArray::number(record).rightJustified(3, '0') + "]" + ending +
           body;
  return out;
}

// `bytes` with the values the record boxes show made different in each record ("[CAREER 012]",
// "[PATROL 012]"), so that choosing another record changes what the boxes show, as in a
// player's career.
QByteArray recordsMadeDifferent(const QByteArray& bytes) {
  static const QList<QByteArray> kShownKeys{
      "Renown",          "PromotionsNb",   "NbMedalsWounded",  "NbMedalsUboat",   "NbMedalsFront",
      "NbMedalsKnights", "NbMedalsGerman", "NbMedals1stCross", "NbMedals2ndCross"};
  QByteArray out;
  int record = -1;
  const QList<QByteArray> lines = bytes.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QByteArray& line = lines[i];
    if (i > 0) out += '\n';
    if (line.startsWith("[CAREER ") || line.startsWith("[PATROL ")) {
      bool number = false;
      const int found = line.mid(8, 3).toInt(&number);
      record = number ? found : -1;
    }
    const qsizetype equals = line.indexOf('=');
    if (record >= 0 && equals > 0 && kShownKeys.contains(line.left(equals))) {
      const QByteArray value = line.left(equals) == "Renown" ? QByteArray::number(1000 + record)
                                                             : QByteArray::number(record % 10);
      out += line.left(equals + 1) + value + (line.endsWith('\r') ? "\r" : "");
    } else {
      out += line;
    }
  }
  return out;
}

QString sourcePath(const QString& relative) {
  return QStringLiteral(BRAKVELL_SOURCE_DIR "/") + relative;
}

enum class Size { Demo, Grown };

enum class File { Settings, CareerFile, PatrolFile };

// A scratch copy of the demo game folder and its documents folder, made the working
// directory, with the settings file at the chosen size and a career of 100 records, and the
// program's data folder (where the career backups go) beside them. The career reactions use
// that career at the grown size and a demo career otherwise; `earlierBackups` of it are made
// first, as earlier runs of the program would have made them.
class Game {
 public:
  explicit Game(Size size, int earlierBackups = 0)
      : career_(size == Size::Demo ? kDemoCareer : kHundredCareer), previous_(QDir::currentPath()) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path() + "/data"));
    copyTree(sourcePath("demo/game"), root());
    copyTree(sourcePath("demo/Documents"), documents());
    if (size == Size::Grown) replace(settings(), grownTenTimes(readAll(settings())));
    // Records in the game's layout, from the tests' fixtures.
    const QString samples = sourcePath("tests/fixtures/careers/");
    const QString hundred = careersRoot() + kHundredCareer;
    QDir().mkpath(hundred);
    replace(hundred + "/patrols.cfg", recordsMadeDifferent(repeatedRecords(
                                          readAll(samples + "patrols.cfg"), "PATROL", kRecords)));
    replace(hundred + "/careers.cfg", recordsMadeDifferent(repeatedRecords(
                                          readAll(samples + "careers.cfg"), "CAREER", kRecords)));
    for (const char* name : {"/careers.cfg", "/patrols.cfg"}) {
      const QString demo = careersRoot() + kDemoCareer + QLatin1String(name);
      replace(demo, recordsMadeDifferent(readAll(demo)));
    }
    makeBackups(earlierBackups);
    QDir::setCurrent(root());
  }
  ~Game() { QDir::setCurrent(previous_); }

  QString root() const { return dir_.path() + "/game"; }
  QString documents() const { return dir_.path() + "/Documents"; }
  QString careersRoot() const { return documents() + "/SH3/data/cfg/Careers/"; }
  QString settings() const { return root() + "/data/cfg/basic.cfg"; }
  const QString& career() const { return career_; }
  QString path(File file) const {
    switch (file) {
      case File::Settings:
        return settings();
      case File::CareerFile:
        return careersRoot() + career_ + "/careers.cfg";
      case File::PatrolFile:
        return careersRoot() + career_ + "/patrols.cfg";
    }
    return {};
  }

 private:
  // Backups of the career a minute apart, as the program makes them.
  void makeBackups(int count) const {
    ProfileStore profile;
    QDateTime made = QDateTime::currentDateTime().addDays(-1);
    CareerBackups backups(profile, [&made] { return made = made.addSecs(60); });
    for (int i = 0; i < count; ++i)
      if (!backups.make(career_, path(File::CareerFile), path(File::PatrolFile))) std::abort();
  }

  QTemporaryDir dir_;
  QString career_;
  QString previous_;
};

// Any message box means the reaction did not do what is measured.
class QuietMessages : public Messages {
 public:
  void show(const QString& title, const QString& text) override {
    shown += title + QStringLiteral(": ") + text + u'\n';
  }
  SaveAnswer askToSave(const QString& title, const QString& text) override {
    show(title, text);
    return SaveAnswer::Cancel;
  }
  QString shown;
};

// The shown window after its start-up sequence, counting the files it replaces.
class Window {
 public:
  explicit Window(const Game& game) : form(messages) {
    form.career().setDocumentsFolder(std::make_unique<FixedDocumentsFolder>(game.documents()));
    if (!form.startUp()) std::abort();
    form.show();
    QCoreApplication::processEvents();
    form.context().profile().setReplaceObserver([this](const QString&) { ++replacements; });
  }

  template <class T>
  T* control(const char* name) const {
    return form.control<T>(QLatin1String(name));
  }

  QuietMessages messages;
  Form1 form;
  int replacements = 0;
};

// A user's choice of an entry, also of the one already shown.
void choose(ChoiceCombo* combo, int index) {
  combo->setCurrentIndex(index);
  emit combo->chosen(index);
}

void choose(ChoiceList* list, int row) {
  list->setCurrentRow(row);
  emit list->chosen(row);
}

struct Fixture {
  Game game;
  Window window;
  QByteArray settingsAtStart;

  Fixture(Size size, int earlierBackups)
      : game(size, earlierBackups), window(game), settingsAtStart(readAll(game.settings())) {}

  // Back to the file as the start-up left it, for reactions whose writes change a file
  // only once.
  void restoreSettings() const { replace(game.settings(), settingsAtStart); }
  void chooseCareer() const {
    auto* careers = window.control<ChoiceCombo>("Combo15");
    choose(careers, careers->findText(game.career()));
  }
  int lastRecord() const { return window.control<ChoiceList>("List2")->count() - 1; }
  // Clicks Check1 unless it already shows fatigue `off`; the click runs its reaction.
  void setFatigueOff(bool off) const {
    auto* check = window.control<ChoiceCheck>("Check1");
    if (check->isChecked() != off) check->click();
  }
};

using Step = std::function<void(Fixture&, int round)>;

// What a reaction benchmark needs: the preconditions (once), the untimed step before each
// reaction, the reaction itself, what must hold afterwards, and the files it touches.
struct Reaction {
  const char* name;
  bool career;  // on the career files; otherwise on the settings file
  std::function<void(Fixture&)> setUp;
  Step prepare;
  Step react;
  std::function<bool(Fixture&)> holds;
  std::vector<File> reads;
  std::vector<File> writes;
};

const std::vector<Reaction>& reactions() {
  static const std::vector<Reaction> all{
      {"Combo2_period_with_count",
       false,
       [](Fixture& f) { f.window.control<ChoiceCombo>("Combo1")->selectFromCode(3); },  // VIIC
       [](Fixture& f, int) {
         // Period 2 of the VIIC lacks two of its six reserve slots: the nested count
         // reaction, run because Combo14 shows no count yet, fills them.
         f.restoreSettings();
         f.window.control<ChoiceCombo>("Combo2")->selectFromCode(-1);
         f.window.control<ChoiceCombo>("Combo14")->selectFromCode(-1);
       },
       [](Fixture& f, int) { f.window.control<ChoiceCombo>("Combo2")->selectFromCode(2); },
       [](Fixture& f) {
         return f.window.control<ChoiceCombo>("Combo14")->shownText() == "6" &&
                f.window.control<ChoiceCombo>("Combo5")->count() == 6 &&
                f.window.form.context().profile().readValue("SUBMARINE_AMMO3", "ForeResIntern25",
                                                            "./data/Cfg/basic.cfg") == "0";
       },
       {File::Settings},
       {File::Settings}},

      {"Combo4_tube_type",
       false,
       [](Fixture& f) {
         f.window.control<ChoiceCombo>("Combo1")->selectFromCode(3);
         f.window.control<ChoiceCombo>("Combo2")->selectFromCode(1);
         f.window.control<ChoiceCombo>("Combo3")->selectFromCode(2);
       },
       {},
       // Two torpedo types in turn, so that every choice changes the file.
       [](Fixture& f, int round) {
         f.window.control<ChoiceCombo>("Combo4")->selectFromCode(round % 2 ? 5 : 6);
       },
       [](Fixture& f) {
         const QString code = f.window.form.context().profile().readValue(
             "SUBMARINE_AMMO3", "ForeTube12", "./data/Cfg/basic.cfg");
         return code == "5" || code == "6";
       },
       {File::Settings},
       {File::Settings}},

      {"Combo12_equipment_category",
       false,
       {},
       {},
       // Two of the EQUIP categories in turn; each reads 110 name keys.
       [](Fixture& f, int round) {
         f.window.control<ChoiceCombo>("Combo12")->selectFromCode(round % 2 ? 3 : 5);
       },
       [](Fixture& f) {
         // EQUIP3 names four pieces of equipment, EQUIP5 five.
         const int category = f.window.control<ChoiceCombo>("Combo12")->selectedIndex();
         return f.window.control<ChoiceList>("List1")->count() == (category == 3 ? 4 : 5);
       },
       {File::Settings},
       {}},

      {"Command3_equipment_year",
       false,
       [](Fixture& f) {
         f.window.control<ChoiceCombo>("Combo12")->selectFromCode(3);
         f.window.control<ChoiceCombo>("Combo13")->selectFromCode(4);
       },
       // 1943 and 1944 in turn, so that every press changes the file.
       [](Fixture& f, int round) {
         f.window.control<ChoiceCombo>("Combo13")->selectFromCode(round % 2 ? 4 : 5);
       },
       [](Fixture& f, int) { f.window.control<QAbstractButton>("Command3")->click(); },
       [](Fixture& f) {
         return f.window.form.context().profile().readValue("EQUIP3", "Year3",
                                                            "./data/Cfg/basic.cfg") ==
                f.window.control<ChoiceCombo>("Combo13")->shownText();
       },
       {File::Settings},
       {File::Settings}},

      {"Check1_fatigue_off",
       false,
       {},
       [](Fixture& f, int) { f.setFatigueOff(false); },
       [](Fixture& f, int) { f.window.control<ChoiceCheck>("Check1")->click(); },
       [](Fixture& f) {
         return f.window.form.context().profile().readValue("FATIGUE_COEF", "SpecificFactor60",
                                                            "./data/Cfg/basic.cfg") == "-5";
       },
       {File::Settings},
       {File::Settings}},

      {"Check1_fatigue_on",
       false,
       {},
       [](Fixture& f, int) { f.setFatigueOff(true); },
       [](Fixture& f, int) { f.window.control<ChoiceCheck>("Check1")->click(); },
       [](Fixture& f) {
         return f.window.form.context().profile().readValue("FATIGUE_COEF", "SpecificFactor60",
                                                            "./data/Cfg/basic.cfg") == "-0.1";
       },
       {File::Settings},
       {File::Settings}},

      {"Combo9_gun_with_date",
       false,
       {},
       [](Fixture& f, int) {
         // The 3.7cm SK C/30 stores its year as 1942.0: the nested year choice writes 1942.
         f.restoreSettings();
         for (const char* combo : {"Combo9", "Combo10", "Combo11"})
           f.window.control<ChoiceCombo>(combo)->selectFromCode(-1);
       },
       [](Fixture& f, int) { f.window.control<ChoiceCombo>("Combo9")->selectFromCode(4); },
       [](Fixture& f) {
         return f.window.form.context().profile().readValue("AMMO_TYPE4", "Year",
                                                            "./data/Cfg/basic.cfg") == "1942" &&
                f.window.control<ChoiceCombo>("Combo11")->shownText() == "3" &&
                f.window.control<QLineEdit>("Text4")->text() == "800";
       },
       {File::Settings},
       {File::Settings}},

      {"Combo15_career",
       true,
       {},
       {},
       [](Fixture& f, int) { f.chooseCareer(); },
       [](Fixture& f) {
         return f.window.control<ChoiceList>("List2")->count() ==
                (f.game.career() == kHundredCareer ? kRecords : 2);
       },
       {File::PatrolFile},
       {}},

      {"List2_record",
       true,
       [](Fixture& f) { f.chooseCareer(); },
       {},
       [](Fixture& f, int round) {
         choose(f.window.control<ChoiceList>("List2"), f.lastRecord() - round % 2);
       },
       [](Fixture& f) {
         const int record = f.window.control<ChoiceList>("List2")->selectedIndex();
         const QString number = QStringLiteral("%1").arg(record, 3, 10, QLatin1Char('0'));
         const QString medals = f.window.control<QLineEdit>("Text13")->text();
         return f.window.control<QLineEdit>("Text5")->text() ==
                    f.window.form.context().profile().readValue("CAREER " + number, "Renown",
                                                                f.game.path(File::CareerFile)) &&
                !medals.isEmpty() &&
                medals ==
                    f.window.form.context().profile().readValue(
                        "PATROL " + number, "NbMedals2ndCross", f.game.path(File::PatrolFile));
       },
       {File::CareerFile, File::PatrolFile},
       {}},

      {"Command4_record_save",
       true,
       [](Fixture& f) {
         f.chooseCareer();
         choose(f.window.control<ChoiceList>("List2"), f.lastRecord());
       },
       // Values that change both files at every save.
       [](Fixture& f, int round) {
         f.window.control<QLineEdit>("Text5")->setText(round % 2 ? "1500" : "1501");
         f.window.control<QLineEdit>("Text6")->setText(round % 2 ? "3" : "4");
       },
       [](Fixture& f, int) { f.window.control<QAbstractButton>("Command4")->click(); },
       [](Fixture& f) {
         const QString section =
             QStringLiteral("CAREER %1").arg(f.lastRecord(), 3, 10, QLatin1Char('0'));
         return f.window.form.context().profile().readValue(section, "Renown",
                                                            f.game.path(File::CareerFile)) ==
                f.window.control<QLineEdit>("Text5")->text();
       },
       {File::CareerFile, File::PatrolFile},
       {File::CareerFile, File::PatrolFile}},
  };
  return all;
}

double seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// Reads each file the reaction touches once and replaces each it writes by its bytes;
// returns the seconds it took.
double floorOnce(const Game& game, const Reaction& reaction) {
  const auto start = Clock::now();
  for (File file : reaction.reads) {
    const QString path = game.path(file);
    const QByteArray bytes = readAll(path);
    if (std::find(reaction.writes.begin(), reaction.writes.end(), file) != reaction.writes.end())
      replace(path, bytes);
  }
  // A write to the settings file is recorded in the same reaction: the record replaced, with
  // the checksum of the settings file as written.
  if (std::find(reaction.writes.begin(), reaction.writes.end(), File::Settings) !=
      reaction.writes.end()) {
    const QString record = ChangeRecord::fileFor(game.root());
    readAll(game.settings());
    replace(record, readAll(record));
  }
  // A career's two files are replaced as one: a record of the replacement is written durably
  // beside the career's backups first, and removed once both are in place.
  if (std::find(reaction.writes.begin(), reaction.writes.end(), File::PatrolFile) !=
      reaction.writes.end()) {
    const QString record = pairRecordOf(game.career());
    QDir().mkpath(QFileInfo(record).absolutePath());
    replace(record, QByteArray(kReplacementRecordSize, 'r'));
    QFile::remove(record);
  }
  return seconds(start, Clock::now());
}

void runReaction(benchmark::State& state, const Reaction& reaction, Size size, int earlierBackups) {
  Fixture f(size, earlierBackups);
  if (reaction.setUp) reaction.setUp(f);
  // Returns whether the reaction replaced exactly the files it writes.
  auto once = [&](int round, bool timed) {
    if (reaction.prepare) reaction.prepare(f, round);
    QCoreApplication::processEvents();  // what the event loop does between two reactions
    f.window.replacements = 0;
    const auto start = Clock::now();
    reaction.react(f, round);
    const auto end = Clock::now();
    if (timed) state.SetIterationTime(seconds(start, end));
    return f.window.replacements == int(reaction.writes.size());
  };
  // Warm-up rounds: first uses of fonts and lists, and the career backup a run makes once.
  int round = 0;
  for (; round < 2; ++round) once(round, false);
  // Each timed reaction is paired with its floor in the state the reaction meets: right
  // after the event loop has painted what a reaction changed, and moments later, so that
  // both see the machine alike. (In a loop of its own every cache stays warm, and the same
  // reads take a half to a third of the time.)
  bool replacedEach = true;
  double floorSeconds = 0;
  for (auto _ : state) {
    replacedEach = once(round++, true) && replacedEach;
    once(round++, false);
    QCoreApplication::processEvents();
    floorSeconds += floorOnce(f.game, reaction);
  }
  state.counters["floor_us"] = floorSeconds / double(state.iterations()) * 1e6;
  // The files it writes decide its goal: a reaction that only reads has a looser one.
  state.counters["files_written"] = double(reaction.writes.size());
  if (!f.window.messages.shown.isEmpty())
    state.SkipWithError(qPrintable("a message was shown: " + f.window.messages.shown));
  else if (!replacedEach)
    state.SkipWithError("a reaction did not replace exactly the files it writes");
  else if (!reaction.holds(f))
    state.SkipWithError("the reaction did not have its effect");
}

// The floor alone, in a loop of its own.
void runFloor(benchmark::State& state, const Reaction& reaction, Size size) {
  const Game game(size);
  // The change record as a reaction leaves it, for the floor to replace.
  if (std::find(reaction.writes.begin(), reaction.writes.end(), File::Settings) !=
      reaction.writes.end()) {
    const QString record = ChangeRecord::fileFor(game.root());
    QDir().mkpath(QFileInfo(record).absolutePath());
    replace(record, QByteArray(kChangeRecordSize, 'r'));
  }
  for (auto _ : state) state.SetIterationTime(floorOnce(game, reaction));
}

// The record save's hashes alone: the old and the new bytes of both files, as the record of
// the pair's replacement keeps them; SHA-1 (the record's hash before XXH3) beside it.
void runRecordHash(benchmark::State& state, Size size) {
  const Game game(size);
  std::vector<QByteArray> hashed;
  for (File file : {File::CareerFile, File::PatrolFile}) {
    const QByteArray old = readAll(game.path(file));
    hashed.push_back(old);
    hashed.push_back(QByteArray(old).replace("Renown=", "Renown=1"));
  }
  double sha1Seconds = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    for (const QByteArray& bytes : hashed) benchmark::DoNotOptimize(recordHash(bytes));
    state.SetIterationTime(seconds(start, Clock::now()));
    start = Clock::now();
    for (const QByteArray& bytes : hashed)
      benchmark::DoNotOptimize(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
    sha1Seconds += seconds(start, Clock::now());
  }
  state.counters["sha1_us"] = sha1Seconds / double(state.iterations()) * 1e6;
  qsizetype bytes = 0;
  for (const QByteArray& one : hashed) bytes += one.size();
  state.counters["hashed_kb"] = double(bytes) / 1024;
}

QString sizeName(const Reaction& reaction, Size size) {
  if (size == Size::Demo) return QStringLiteral("demo");
  return reaction.career ? QStringLiteral("records100") : QStringLiteral("x10");
}

void registerAll() {
  for (const Reaction& reaction : reactions()) {
    for (Size size : {Size::Demo, Size::Grown}) {
      const QString tail = QStringLiteral("%1/%2").arg(reaction.name, sizeName(reaction, size));
      // The career reactions also with ten backups of earlier runs, which the restore button
      // looks at after each of them.
      for (int earlier : reaction.career ? std::vector{0, CareerBackups::kKept} : std::vector{0}) {
        const QString name = earlier ? tail + QStringLiteral("_10backups") : tail;
        benchmark::RegisterBenchmark(qPrintable("Reaction/" + name), runReaction, reaction, size,
                                     earlier)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
      }
      benchmark::RegisterBenchmark(qPrintable("Floor/" + tail), runFloor, reaction, size)
          ->UseManualTime()
          ->Unit(benchmark::kMicrosecond);
    }
  }
  for (Size size : {Size::Demo, Size::Grown})
    benchmark::RegisterBenchmark(
        qPrintable(QStringLiteral("Hash/Command4_record_hash/") +
                   (size == Size::Demo ? QStringLiteral("demo") : QStringLiteral("records100"))),
        runRecordHash, size)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  registerAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
