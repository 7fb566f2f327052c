#include "desktop/log_file.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <algorithm>
#include <array>
#include <string>

namespace kestrune {
namespace {

constexpr std::size_t kOlderFiles = 1;
constexpr std::size_t kLeastLinesPerFile = 16;
constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};

}  // namespace

LogFile::LogFile(const std::filesystem::path& file, std::size_t max_bytes)
    : logger_(std::make_shared<spdlog::logger>(
          "kestrune", std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, max_bytes, kOlderFiles))),
      longest_line_(max_bytes / kLeastLinesPerFile) {
  logger_->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
  logger_->set_level(spdlog::level::debug);
  // The last lines before a crash are the ones that matter.
  logger_->flush_on(spdlog::level::debug);
}

void LogFile::Write(LogLevel level, std::string_view line) {
  // Text from the network must not forge lines, or steer the terminal of whoever reads the log.
  std::string safe(line.substr(0, longest_line_));
  const auto is_control = [](unsigned char c) { return c < ' '; };
  std::ranges::replace_if(safe, is_control, ' ');
  logger_->log(kLevels.at(static_cast<std::size_t>(level)), spdlog::string_view_t(safe));
}

}  // namespace kestrune
