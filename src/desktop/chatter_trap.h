// Keeps the terminal quiet. The sound, graphics and font libraries print to standard error as they please; while the
// trap lives that goes to a file, which Drain empties into the log. Being a file, it also keeps the last words of a
// crash, and the next run logs them.
#pragma once

#include <filesystem>

#include "desktop/open_file.h"
#include "engine/log.h"

namespace kestrune {

class ChatterTrap {
 public:
  ChatterTrap(const std::filesystem::path& file, LogSink& log);
  ~ChatterTrap();

  void Drain();

 private:
  std::filesystem::path path_;
  OpenFile file_;
  LogSink& log_;
  int terminal_;
};

}  // namespace kestrune
