// Reports app events with named parameters. The reports go to the log.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace kestrune {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

inline std::string Describe(const EventParameters& parameters) {
  std::string text;
  for (const auto& [key, value] : parameters) text += fmt::format("{}{}={}", text.empty() ? "" : " ", key, value);
  return text;
}

class SocialAnalytics {
 public:
  static void LogAppEvent(std::string_view eventName, const EventParameters& parameters = {}) {
    Log::Info("App event {} ({})", eventName, Describe(parameters));
  }
};

}  // namespace kestrune
