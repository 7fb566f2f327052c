// kestrune-sim: plays the real game without a window, for development.

#include <CLI/CLI.hpp>
#include <iostream>

#include "desktop/window_size.h"
#include "sim/drive.h"
#include "sim/soak.h"
#include "sim/tour.h"

// The try block wraps the whole function, so an exception from building the simulator or running a
// command ends as one line on the error stream and exit code 1. Drive and tour fall off the end of
// main, which returns 0.
int main(int argc, char** argv) try {
  using namespace kestrune;
  sim::SimulatorOptions options;
  std::string size = kUsualWindowSize, folder;

  CLI::App app("Plays Kestrune by taps on simulated phones, on a virtual clock.", "kestrune-sim");
  app.require_subcommand(1);
  CLI::App* const drive = app.add_subcommand("drive", "Follow commands from standard input");
  drive->footer("Commands, one to a line:\n" + sim::DriveCommands());
  CLI::App* const tour = app.add_subcommand("tour", "Save a picture of every screen, panel and big effect");
  tour->add_option("DIR", folder, "Where to put them")->required();
  // Both commands fill the same options and size; since exactly one subcommand is required, they
  // cannot disagree. Soak keeps a seed of its own.
  for (CLI::App* command : {drive, tour}) {
    command->add_option("--seed", options.seed, "The same seed gives the same run")->capture_default_str();
    command->add_option("--size", size, "The size of the screen")->type_name("WxH")->capture_default_str();
  }
  sim::SoakOptions soaking;
  CLI::App* const soak = app.add_subcommand("soak", "Play whole matches on all cores, and count what goes wrong");
  soak->add_option("--mode", soaking.mode)
      ->check(CLI::IsMember({"computer", "local", "random", "private", "tutorial", "monkey", "devices"}))
      ->required();
  soak->add_option("--matches", soaking.matches)->check(CLI::Range(1, 1'000'000))->capture_default_str();
  soak->add_option("--seed", soaking.seed, "Of the first match")->capture_default_str();
  soak->add_flag("--faults", soaking.faults,
                 "Kill the game at random moments; online, also fail links and restart the server");
  CLI11_PARSE(app, argc, argv);
  // Leaves before a window size is parsed or a simulator built, as soak takes its own options.
  // True from Soak becomes exit code 0 and false becomes 1, so a script can tell them apart.
  if (*soak) return sim::Soak(soaking, std::cout) ? 0 : 1;

  options.pixels = ParseWindowSize(size);
  sim::Simulator simulator(options);
  if (*drive) sim::Drive(simulator, std::cin, std::cout);
  if (*tour) sim::Tour(simulator, folder, std::cout);
} catch (const std::exception& error) {
  std::cerr << "kestrune-sim: " << error.what() << '\n';
  return 1;
}
