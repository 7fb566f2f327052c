// Plays the game from a script, one command to a line. Blank lines and those that start with # are skipped.
#pragma once

#include <iosfwd>
#include <string>

#include "sim/simulator.h"

namespace kestrune::sim {

// Stops at the first command that fails, throwing Failure with its line.
void Drive(Simulator& simulator, std::istream& script, std::ostream& output);

// The commands, for --help.
std::string DriveCommands();

}  // namespace kestrune::sim
