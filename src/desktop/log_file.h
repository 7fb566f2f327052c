// The log on disk, which any thread may write to. When the file is full it takes the place of the one before it, so
// the two together never outgrow twice the limit.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

#include "engine/log.h"

namespace spdlog {
class logger;
}

namespace kestrune {

class LogFile final : public LogSink {
 public:
  // Throws when the file cannot be opened.
  explicit LogFile(const std::filesystem::path& file, std::size_t max_bytes = 2 << 20);

  void Write(LogLevel level, std::string_view line) override;

 private:
  std::shared_ptr<spdlog::logger> logger_;
  std::size_t longest_line_;
};

}  // namespace kestrune
