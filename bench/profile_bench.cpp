// Reading and writing one key of large profile files, each against the floor measured in
// the same iterations: reading the file's bytes, and reading plus one atomic replacement
// whose folder is synced, as the profile layer's is.
#include "profile/ProfileFile.h"
#include "profile/ProfileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// A settings file of about `size` bytes in the game's layout, CRLF, with Chinese comments.
QByteArray settingsOfSize(qsizetype size) {
  QByteArray out;
  for (int section = 0; out.size() < size; ++section) {
    out += "[SUBMARINE_AMMO" + QByteArray::number(section) + "] ;\xB5\xDA\r\n";
    for (int key = 0; key < 10; ++key) {
      out += "ForeTube" + QByteArray::number(key) + "=" + QByteArray::number(key % 10) + "\r\n";
      out += "Year" + QByteArray::number(key) + "=19" + QByteArray::number(39 + key) + "\r\n";
    }
    out += "; \xD3\xE3\xC0\xD7\r\n\r\n";
  }
  return out;
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void replace(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit() ||
      !brakvell::syncFolder(QFileInfo(path).absolutePath()).isEmpty())
    std::abort();
}

// A game folder made the working directory, holding one settings file.
class Game {
 public:
  explicit Game(qsizetype size) : previous_(QDir::currentPath()) {
    QDir(dir_.path()).mkpath("data/cfg");
    QDir::setCurrent(dir_.path());
    replace(real(), settingsOfSize(size));
    section_ = "SUBMARINE_AMMO" + QString::number(sections() - 1);  // a full scan
  }
  ~Game() { QDir::setCurrent(previous_); }
  QString real() const { return dir_.path() + "/data/cfg/basic.cfg"; }
  // The program's two spellings: one as on disk, one that differs in letter case.
  static QString spelled(benchmark::State& state) {
    return state.range(1) ? QStringLiteral("./data/Cfg/basic.cfg")
                          : QStringLiteral("./data/cfg/basic.cfg");
  }
  const QString& lastSection() const { return section_; }

 private:
  int sections() const { return int(readAll(real()).count("[SUBMARINE_AMMO")); }
  QTemporaryDir dir_;
  QString previous_;
  QString section_;
};

double seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

void report(benchmark::State& state, double layer, double floor) {
  state.counters["floor_us"] = benchmark::Counter(floor * 1e6 / double(state.iterations()));
  state.counters["ratio"] = layer / floor;
}

void ReadKey(benchmark::State& state) {
  Game game(state.range(0));
  const QString file = Game::spelled(state);
  brakvell::ProfileStore store;
  double layer = 0, floor = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(readAll(game.real()));
    const auto middle = Clock::now();
    benchmark::DoNotOptimize(store.readValue(game.lastSection(), "Year9", file));
    const auto end = Clock::now();
    floor += seconds(start, middle);
    layer += seconds(middle, end);
    state.SetIterationTime(seconds(middle, end));
  }
  if (store.readValue(game.lastSection(), "Year9", file) != "1948")
    state.SkipWithError("the key was not read");
  report(state, layer, floor);
}

void WriteKey(benchmark::State& state) {
  Game game(state.range(0));
  const QString file = Game::spelled(state);
  brakvell::ProfileStore store;
  double layer = 0, floor = 0;
  int round = 0;
  for (auto _ : state) {
    const QString value = QString::number(round++ % 2);  // every write changes the file
    const auto start = Clock::now();
    QByteArray bytes = readAll(game.real());
    bytes[bytes.size() - 5] = value[0].toLatin1();
    replace(game.real(), bytes);
    const auto middle = Clock::now();
    if (!store.writeValue(game.lastSection(), "ForeTube9", value, file))
      state.SkipWithError("the write failed");
    const auto end = Clock::now();
    floor += seconds(start, middle);
    layer += seconds(middle, end);
    state.SetIterationTime(seconds(middle, end));
  }
  report(state, layer, floor);
}

}  // namespace

// Arguments: the file's size, and whether the path's spelling differs from the disk's.
BENCHMARK(ReadKey)
    ->ArgsProduct({{100 << 10, 2 << 20}, {0, 1}})
    ->ArgNames({"bytes", "other_case"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteKey)
    ->ArgsProduct({{100 << 10, 2 << 20}, {0, 1}})
    ->ArgNames({"bytes", "other_case"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
