// A crowd of players against the server, over loopback, each playing its matches at a person's pace. Once they are
// all in matches it measures for a while: how many stay in them, how soon each dice tap is answered, and how much
// memory the server has taken at its peak, and how much processor time it took.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "load/attack.h"
#include "load/tally.h"

namespace kestrune::load {

struct LoadOptions {
  int players = 10'000;
  double seconds = 60;  // Measured, from when all are in matches.
  // ws://127.0.0.1:PORT of a server that is running already. Empty starts `server_program`.
  std::string address;
  std::optional<int> server_core;  // Where a server started here runs; by default the last processor.
  std::filesystem::path server_program;
  // Where the players' sessions are kept from one run to the next, since signing up a crowd takes a while: the
  // server hashes each password. A server started here keeps its database and log there too.
  std::filesystem::path data;
  int threads = 4;
  double players_per_second = 200;  // How fast they come in.
  // Made on the server while measuring, by accounts that are signed up beforehand like the players.
  Attack attack = Attack::kNone;
};

struct LoadReport {
  int players = 0;
  bool all_in = false;       // Whether every player was in a match before the measuring began.
  int least_in_matches = 0;  // While measuring.
  double seconds_measured = 0;
  std::optional<std::int64_t> server_peak_kib;
  std::optional<double> server_processor_seconds;  // Taken while measuring.
  std::optional<double> host_load;                 // The machine's load average, as the measuring ended.
  Tally tally;  // Its tap times are sorted.
  Attack attack = Attack::kNone;
  std::int64_t attack_requests = 0, attackers_cut_off = 0, attack_busy = 0, attack_accepted = 0;
};

// Throws when the server cannot be started or reached.
LoadReport RunLoad(const LoadOptions& options, std::ostream& progress);

struct Figure {
  std::string name, measured, aim;
  bool ok = false;
};

// Players in live matches, the dice taps answered in time, the server's peak resident size, and the share of one
// processor that the server took while measuring, beside how busy the machine was. A tap left
// unanswered counts as later than any. Under an attack the figures say so, and their aims are those that the
// players must still have.
std::vector<Figure> Figures(const LoadReport& report, int players_aimed_at);

}  // namespace kestrune::load
