// The figures that bench/run prints, one line each: what was measured, the aim, and whether it was met. A figure is
// one counter of one benchmark; run several times, it shows the median and the spread.
#pragma once

#include <string>
#include <vector>

namespace kestrune {

struct Figure {
  enum class Aim { kAtLeast, kUnder };

  std::string benchmark;  // Its name and arguments, as in "MatchFrameDrawn/5".
  std::string counter;
  std::string name;  // As the table shows it.
  std::string unit;
  Aim aim;
  double bound;
};

// For a static to hold, beside the benchmark that measures them.
bool AddFigures(std::vector<Figure> figures);

// Runs the benchmarks that the command line asks for, printing their progress to standard error and the table of
// their figures to standard output, one tab-separated line each: figure, measured, aim, "ok" or "MISSED".
void RunForTable();

}  // namespace kestrune
