// The benchmarks, as Google Benchmark runs them; with --table first, also the table of their figures.

#include <benchmark/benchmark.h>

#include <string_view>

#include "figures.h"

int main(int argc, char** argv) {
  const bool table = argc > 1 && std::string_view(argv[1]) == "--table";
  if (table) {
    argv[1] = argv[0];
    ++argv;
    --argc;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (table) {
    kestrune::RunForTable();
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
}
