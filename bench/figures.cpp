/*
 * Gathers figures from static initialisers, runs the benchmarks and judges the figures against
 * their aims. Each batch of runs passes through the reporter, which files counter values under the
 * benchmark's name and the counter's. The table is printed only after the last run, since a median
 * needs all the values. Rows follow the order of registration.
 */
#include "figures.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <iostream>
#include <map>

namespace kestrune {
namespace {

std::vector<Figure>& Registered() {
  // Built on first use, because the statics that call AddFigures may be initialised before this
  // source's own.
  static std::vector<Figure> figures;
  return figures;
}

std::string Number(double value) {
  // So 1234.4 gives "1234", 61.26 gives "61.3" and 0.01234 gives "0.0123".
  return value >= 100  ? fmt::format("{:.0f}", value)
         : value >= 10 ? fmt::format("{:.1f}", value)
                       : fmt::format("{:.3g}", value);
}

std::string WithUnit(double value, const std::string& unit) {
  return unit.empty() ? Number(value) : Number(value) + ' ' + unit;
}

// Shows the console's report on standard error as it goes, and keeps the counters that make figures.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  TableReporter() : ConsoleReporter(OO_None) {
    // The base class would otherwise report to standard output, among the table's lines.
    SetOutputStream(&std::cerr);
    SetErrorStream(&std::cerr);
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Aggregates are skipped, as the table works out its own median from the single runs.
      if (run.run_type != Run::RT_Iteration) continue;
      const std::string name = run.run_name.function_name + (run.run_name.args.empty() ? "" : '/' + run.run_name.args);
      for (const Figure& figure : Registered()) {
        if (figure.benchmark != name) continue;
        // This makes the entry even if the run lacks the counter, so the figure then shows as
        // failed instead of vanishing.
        Measured& measured = measured_[figure.benchmark + ' ' + figure.counter];
        if (run.error_occurred) {
          measured.error = run.error_message;
        } else if (const auto counter = run.counters.find(figure.counter); counter != run.counters.end()) {
          measured.values.push_back(counter->second.value);
        }
      }
    }
  }

  void PrintTable() const {
    for (const Figure& figure : Registered()) {
      const auto found = measured_.find(figure.benchmark + ' ' + figure.counter);
      // No run matched, as when the command line filters the benchmark out.
      if (found == measured_.end()) continue;
      std::vector<double> values = found->second.values;
      const std::string bound = fmt::format("{:g}", figure.bound);
      const std::string aim = (figure.aim == Figure::Aim::kAtLeast ? "at least " : "under ") +
                              (figure.unit.empty() ? bound : bound + ' ' + figure.unit);
      if (values.empty()) {
        std::cout << fmt::format("{}\tfailed: {}\t{}\tMISSED\n", figure.name, found->second.error, aim);
        continue;
      }
      std::ranges::sort(values);
      // With an even count this is the upper of the middle two: of 4 values, the third smallest.
      const double median = values[values.size() / 2];
      std::string shown = WithUnit(median, figure.unit);
      if (values.size() > 1) {
        shown += fmt::format(" ({} to {}, {} runs)", Number(values.front()), Number(values.back()), values.size());
      }
      // The unrounded median decides; one equal to the bound meets "at least" but misses "under".
      const bool met = figure.aim == Figure::Aim::kAtLeast ? median >= figure.bound : median < figure.bound;
      std::cout << fmt::format("{}\t{}\t{}\t{}\n", figure.name, shown, aim, met ? "ok" : "MISSED") << std::flush;
    }
  }

 private:
  struct Measured {
    std::vector<double> values;
    std::string error;
  };
  std::map<std::string, Measured> measured_;
};

}  // namespace

bool AddFigures(std::vector<Figure> figures) {
  std::ranges::move(figures, std::back_inserter(Registered()));
  // The constant result lets a namespace-scope constant make this call as its initialiser.
  return true;
}

void RunForTable() {
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintTable();
}

}  // namespace kestrune
