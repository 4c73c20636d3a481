// brakvell-profile's start, one read and exit, against a program that does nothing, linked
// with the same QtCore (tool_floor.cpp): the price of the tool's own start and its read of
// the demo settings file.
#include <benchmark/benchmark.h>

#include <string>

#include "process_run.h"

namespace {

const std::string kSettings = BRAKVELL_SOURCE_DIR "/demo/game/data/cfg/basic.cfg";

void measure(benchmark::State& state, std::vector<std::string> argv) {
  for (auto _ : state) state.SetIterationTime(runProcess(argv, ".").seconds);
}

void Tool_Floor(benchmark::State& state) { measure(state, {BRAKVELL_BENCH_DIR "/tool_floor"}); }
void Tool_Get(benchmark::State& state) {
  measure(state, {BRAKVELL_PROFILE_TOOL, "get", "SUBMARINE_AMMO3", "ForeTube12", kSettings});
}

BENCHMARK(Tool_Floor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(Tool_Get)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
