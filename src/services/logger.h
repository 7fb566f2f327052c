// The game-services client's own log. A line is stamped and written from the game-thread queue, so it falls in order
// among the callbacks. Each level takes a finished text, or a format and its arguments.
#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/device_local.h"
#include "services/misc.h"

namespace kestrune {

class Logger {
 public:
  static bool DebugLogEnabled() { return gates->debugLogEnabled; }
  static void SetDebugLogEnabled(bool enabled) { gates->debugLogEnabled = enabled; }
  // This one also switches the errors.
  static bool WarningLogEnabled() { return gates->warningLogEnabled; }
  static void SetWarningLogEnabled(bool enabled) { gates->warningLogEnabled = enabled; }

  static void d(std::string text);
  static void w(std::string text);
  // Written as a warning: the client's errors are answers to its caller, not faults of the program.
  static void e(std::string text);

  template <class First, class... Rest>
  static void d(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    d(fmt::vformat(format, fmt::make_format_args(first, rest...)));
  }
  template <class First, class... Rest>
  static void w(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    w(fmt::vformat(format, fmt::make_format_args(first, rest...)));
  }
  template <class First, class... Rest>
  static void e(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    e(fmt::vformat(format, fmt::make_format_args(first, rest...)));
  }

  static std::string ToLogMessage(std::string_view prefix, std::string_view level, std::string_view text);
  static std::string describe(const std::optional<Bytes>& bytes);

 private:
  struct Gates {
    bool debugLogEnabled = true;
    bool warningLogEnabled = true;
  };
  static inline DeviceLocal<Gates> gates;
};

}  // namespace kestrune
