/*
 * Points standard error at a file and moves its lines into the log, first those that an earlier
 * run left.
 */
#include "desktop/chatter_trap.h"

#include <fstream>
#include <string>

namespace kestrune {

ChatterTrap::ChatterTrap(const std::filesystem::path& file, LogSink& log)
    : path_(file), file_(file), log_(log), terminal_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  dup2(file_.descriptor(), STDERR_FILENO);
  Drain();
}

ChatterTrap::~ChatterTrap() {
  // The terminal comes back before the last Drain, so that nothing more is written to the file
  // behind it.
  dup2(terminal_, STDERR_FILENO);
  close(terminal_);
  Drain();
}

void ChatterTrap::Drain() {
  if (lseek(file_.descriptor(), 0, SEEK_END) <= 0) return;
  std::ifstream lines(path_);
  for (std::string line; std::getline(lines, line);) log_.Write(LogLevel::kDebug, "stderr: " + line);
  std::error_code ignored;
  std::filesystem::resize_file(path_, 0, ignored);
}

}  // namespace kestrune
