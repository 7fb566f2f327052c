// A walk through the game that saves a picture of every screen, panel and big effect.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "sim/simulator.h"

namespace kestrune::sim {

// Prints the name of each file as it is written.
void Tour(Simulator& simulator, const std::filesystem::path& folder, std::ostream& output);

}  // namespace kestrune::sim
