// kestrune-load: the server under a crowd of players, over loopback. Prints one line for each figure:
// figure<TAB>measured<TAB>aim<TAB>ok|MISSED, and exits with 1 when one is missed.

#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "load/load_run.h"
#include "load/server_process.h"

namespace {

// Open files for what is not a player's socket: the server's database and log, its listener and event loop, and the
// load's own.
constexpr std::uint64_t kDescriptorsBeside = 100;

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace

int main(int argc, char** argv) try {
  using kestrune::load::LoadOptions;
  LoadOptions options{.server_program = ProgramFolder() / "kestrune-server",
                      .data = ProgramFolder().parent_path() / "load-data"};
  CLI::App app("Plays a crowd of online matches against the Kestrune server over loopback, and measures it.",
               "kestrune-load");
  app.add_option("--players", options.players, "How many play at once")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--seconds", options.seconds, "How long to measure, once all are in matches")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--address", options.address, "ws://127.0.0.1:PORT of a running server; by default one is started");
  app.add_option("--server-core", options.server_core,
                 "The processor for the server that is started; the last by default")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--data", options.data, "Where the players' sessions, and the started server's database, are kept")
      ->capture_default_str();
  bool fewer = false;
  app.add_flag("--or-fewer", fewer,
               "When the limit of open files does not allow so many players, measure as many as it allows as well, "
               "and say so beside each of their figures");
  app.add_option("--threads", options.threads, "The threads that the players share")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  const std::map<std::string, kestrune::load::Attack> attacks{{"stall", kestrune::load::Attack::kStall},
                                                              {"avatars", kestrune::load::Attack::kAvatars}};
  app.add_option("--attack", options.attack,
                 "Also, while measuring: stall, 300 signed-in connections from three addresses that keep asking and "
                 "never read; or avatars, 250 accounts that upload ten large pictures each every 10 s")
      ->transform(CLI::CheckedTransformer(attacks));
  CLI11_PARSE(app, argc, argv);

  // The players' sockets are all in this process, and a server started here has the same limit.
  const std::uint64_t descriptors = kestrune::load::RaiseDescriptorLimit();
  std::string beside;  // Before the name of each figure.
  bool all_ok = true;
  if (const std::uint64_t needed = static_cast<std::uint64_t>(options.players) + kDescriptorsBeside;
      descriptors < needed) {
    std::cerr << fmt::format("kestrune-load: {} players need {} open files, past the limit of {} (ulimit -Hn)\n",
                             options.players, needed, descriptors);
    // The table that this goes into shows the figure as missed, with why.
    std::cout << fmt::format("players in live matches\tnot measured: {} open files needed, {} allowed\t{}\tMISSED\n",
                             needed, descriptors, options.players);
    if (!fewer || descriptors <= kDescriptorsBeside) return 1;
    options.players = static_cast<int>(descriptors - kDescriptorsBeside);
    beside = fmt::format("at {} players, the most that {} open files allow: ", options.players, descriptors);
    all_ok = false;
  }
  const auto report = kestrune::load::RunLoad(options, std::cerr);
  for (const auto& figure : kestrune::load::Figures(report, options.players)) {
    std::cout << fmt::format("{}{}\t{}\t{}\t{}\n", beside, figure.name, figure.measured, figure.aim,
                             figure.ok ? "ok" : "MISSED");
    all_ok = all_ok && figure.ok;
  }
  const auto& tally = report.tally;
  if (const auto& times = tally.tap_milliseconds; !times.empty()) {
    const auto at = [&](double share) { return times[static_cast<std::size_t>(share * (times.size() - 1))]; };
    std::cerr << fmt::format("answered taps, ms: p90 {:.1f}, p95 {:.1f}, p98 {:.1f}, p99 {:.1f}, p99.9 {:.1f}\n",
                             at(0.9), at(0.95), at(0.98), at(0.99), at(0.999));
  }
  std::cerr << fmt::format("{} taps, {} unanswered; {} token choices, {} moves; {} matches begun, {} over\n",
                           tally.taps, tally.unanswered_taps, tally.choices, tally.moves, tally.matches_begun,
                           tally.matches_over);
  for (const auto& [what, times] : tally.faults) std::cerr << fmt::format("fault: {}: {}\n", what, times);
  if (report.attack != kestrune::load::Attack::kNone) {
    std::cerr << fmt::format("the attack: {} requests, {} connections cut off, {} answered busy, {} accepted\n",
                             report.attack_requests, report.attackers_cut_off, report.attack_busy,
                             report.attack_accepted);
  }
  return all_ok ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "kestrune-load: " << error.what() << '\n';
  return 2;
}
