// Start-up time and peak memory of the editor against its floor, a window of the same size
// showing one line of Chinese text (startup_baseline.cpp). Each iteration starts one
// process in a scratch copy of the demo game folder and ends at its first painted frame.
// With DISPLAY set both paint on that X server (scripts/bench starts Xvfb), else on the
// offscreen platform. Cases: each language of the window, and Chinese again with 3,000 more
// sleeping processes on the machine, which the editor's running-game check walks.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "process_run.h"

namespace {

namespace fs = std::filesystem;

struct Case {
  const char* locale;
  int extraProcesses;
};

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
    // Careers come from the demo's documents folder; the program's own settings and data
    // stay in the scratch folder.
    FILE* dirs = std::fopen((dir / "config" / "user-dirs.dirs").c_str(), "w");
    std::fprintf(dirs, "XDG_DOCUMENTS_DIR=\"%s\"\n", (dir / "Documents").c_str());
    std::fclose(dirs);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    return dir;
  }();
  return root / "game";
}

// Sleeping processes, there while a case runs.
class SleepingProcesses {
 public:
  explicit SleepingProcesses(int count) {
    for (int i = 0; i < count; ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        for (;;) pause();
      }
      if (pid < 0) std::abort();
      pids_.push_back(pid);
    }
  }
  ~SleepingProcesses() {
    for (pid_t pid : pids_) kill(pid, SIGKILL);
    for (pid_t pid : pids_) waitpid(pid, nullptr, 0);
  }

 private:
  std::vector<pid_t> pids_;
};

void measure(benchmark::State& state, const char* program, Case c) {
  const fs::path game = scratchGame();
  const std::string path = std::string(BRAKVELL_BENCH_DIR) + "/" + program;
  const SleepingProcesses others(c.extraProcesses);
  long peak = 0;
  for (auto _ : state) {
    const ProcessRun run = runProcess({path}, game, [&c] {
      if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
      setenv("LC_ALL", c.locale, 1);
      unsetenv("LANGUAGE");
    });
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.maxRssKb);
  }
  state.counters["peak_rss_kb"] = static_cast<double>(peak);
}

// Medians of repeated runs; scripts/bench interleaves the repetitions of every case, so a
// change in the machine's load falls on the editor and its floor alike.
void registerAll() {
  const struct {
    const char* name;
    Case c;
  } cases[] = {
      {"zh", {"zh_CN.UTF-8", 0}},
      {"en", {"en_US.UTF-8", 0}},
      {"zh_3000_processes", {"zh_CN.UTF-8", 3000}},
  };
  for (const auto& each : cases) {
    for (const auto& [prefix, program] : {std::pair{"Startup_Baseline/", "startup_baseline"},
                                          std::pair{"Startup_Editor/", "startup_probe"}}) {
      benchmark::RegisterBenchmark((std::string(prefix) + each.name).c_str(), measure, program,
                                   each.c)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(10)
          ->Repetitions(11)
          ->ReportAggregatesOnly(true);
    }
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  registerAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
