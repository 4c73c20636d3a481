// Start-up time and peak memory of the editor against an empty Qt window of the same size.
// Each iteration starts one process; both run on the offscreen platform in a scratch copy
// of the demo game folder.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Run {
  double seconds;
  long maxRssKb;
};

Run runOnce(const std::string& program, const fs::path& workdir) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(workdir.c_str()) != 0) _exit(127);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

// Removes the scratch folder when the benchmark program ends.
struct ScratchFolder {
  fs::path dir = fs::temp_directory_path() / ("brakvell-startup-" + std::to_string(getpid()));
  ~ScratchFolder() { fs::remove_all(dir); }
};

fs::path scratchGame() {
  static ScratchFolder scratch;
  static const fs::path root = [] {
    const fs::path dir = scratch.dir;
    fs::create_directories(dir);
    fs::copy(fs::path(BRAKVELL_SOURCE_DIR) / "demo", dir, fs::copy_options::recursive);
    fs::create_directories(dir / "config");
    // Careers come from the demo's documents folder.
    FILE* dirs = std::fopen((dir / "config" / "user-dirs.dirs").c_str(), "w");
    std::fprintf(dirs, "XDG_DOCUMENTS_DIR=\"%s\"\n", (dir / "Documents").c_str());
    std::fclose(dirs);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    return dir;
  }();
  return root / "game";
}

void measure(benchmark::State& state, const char* program) {
  const fs::path game = scratchGame();
  const std::string path = std::string(BRAKVELL_BENCH_DIR) + "/" + program;
  long peak = 0;
  for (auto _ : state) {
    const Run run = runOnce(path, game);
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.maxRssKb);
  }
  state.counters["peak_rss_kb"] = static_cast<double>(peak);
}

void Startup_Baseline(benchmark::State& state) { measure(state, "startup_baseline"); }
void Startup_Editor(benchmark::State& state) { measure(state, "startup_probe"); }

// Medians of repeated runs; scripts/bench interleaves the two programs' repetitions, so a
// change in the machine's load falls on both alike.
BENCHMARK(Startup_Baseline)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(Startup_Editor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
