// The current device's log. Lines go to its LogSink, never to the terminal. An error line means that something is
// wrong with the program or its data: tests fail on one that they do not expect.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>
#include <utility>

namespace kestrune {

enum class LogLevel { kDebug, kInfo, kWarning, kError };

// Port: where a device's log lines end up.
class LogSink {
 public:
  virtual ~LogSink() = default;
  // Lines below this level are not even formatted.
  virtual LogLevel threshold() const { return LogLevel::kDebug; }
  virtual void Write(LogLevel level, std::string_view line) = 0;
};

class Log {
 public:
  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::kDebug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::kInfo, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::kWarning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::kError, format, fmt::make_format_args(args...));
  }

 private:
  static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

// Calls game code on the engine's behalf: what it throws is logged, and the frame carries on.
template <class Function>
void Guarded(std::string_view what, Function&& function) {
  try {
    std::forward<Function>(function)();
  } catch (const std::exception& error) {
    Log::Error("Exception in {}: {}", what, error.what());
  }
}

}  // namespace kestrune
