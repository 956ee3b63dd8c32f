/*
 * Runs the chosen benchmarks one after another, with the machine's load printed before and after.
 * The command line only filters the table, which fixes the order. A benchmark that throws is
 * reported and counted, the rest still run, and the exit status is then a failure.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "bench/Benchmarks.h"
#include "bench/Measuring.h"
#include "bench/Report.h"
#include "engine/render/PictureThreads.h"

using namespace twinpath::bench;

namespace {

const std::vector<std::pair<std::string, void (*)()>> kBenchmarks = {{"board", MeasureBoard},
                                                                     {"screens", MeasureScreens},
                                                                     {"hint", MeasureHint},
                                                                     {"play", MeasureLongPlay},
                                                                     {"window", MeasureWindow}};

void PrintLoad() {
  double load = 0;
  // If the call fails, the load stays 0.
  getloadavg(&load, 1);
  // Under `taskset`, the game has fewer cores than the machine.
  fmt::print("load {:.1f} on {} cores, {} of them the game's\n", load, std::thread::hardware_concurrency(),
             twinpath::PictureThreads::Cores());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> only;
  CLI::App command("Measures Twinpath against its performance targets.", "twinpath-bench");
  // The check compares with the first half of each pair, so the names live in the table alone.
  command.add_option("--only", only, "The benchmarks to run")->check(CLI::IsMember(kBenchmarks));
  CLI11_PARSE(command, argc, argv);

  setvbuf(stdout, nullptr, _IOLBF, 0);
  PrintLoad();
  PrintHeading();
  int failed = 0;
  for (const auto& [name, measure] : kBenchmarks) {
    // An empty list selects everything. Asking for hint and then board still runs board first, and
    // a repeated name runs once.
    if (!only.empty() && std::ranges::count(only, name) == 0) continue;
    try {
      // The comma runs the measurement, which returns nothing, and then makes an empty string the
      // lambda's result.
      InOwnProcess([measure] { return measure(), ""; });
    } catch (const std::exception& error) {
      fmt::print(stderr, "The benchmark \"{}\" failed: {}\n", name, error.what());
      ++failed;
    }
  }
  PrintLoad();
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
