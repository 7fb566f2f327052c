// What the analytics, attribution, push and event-recorder services are told, written as one JSON object a line to a
// file in the player's data folder, where it can be read; nothing of it leaves the machine. The file is kept small:
// when a line would take it past its bound, it becomes the older file, replacing the one before, and a new one begins.
// So no more than twice the bound is ever kept, and the newest lines are always whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "wire/fields.h"

namespace kestrune::sdk {

class ReportFile {
 public:
  static constexpr std::uintmax_t kMostBytes = 256 * 1024;
  static constexpr std::string_view kName = "reports.jsonl", kOlderName = "reports.old.jsonl";

  // With an empty folder, nothing is kept: the game's own log names what it reports.
  void Open(const std::filesystem::path& folder, std::uintmax_t most_bytes = kMostBytes);

  // One line: the time, the service, what happened and its fields, in that order.
  void Write(std::string_view service, std::string_view event, const wire::Json& fields = wire::Json::object());

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::uintmax_t most_bytes_ = kMostBytes;
  std::uintmax_t size_ = 0;
  bool failed_ = false;  // Said once, so that a full disk does not fill the log as well.
};

// The current device's.
ReportFile& Reports();

}  // namespace kestrune::sdk
