// Bounds how often each of many callers may try something: a few times at once, and then once in a while.
#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "wire/envelope.h"

namespace kestrune::server {

class RateLimit {
 public:
  RateLimit(int burst, double seconds_each) : burst_(burst), seconds_each_(seconds_each) {}

  // Counts a try, or refuses it.
  void Charge(const std::string& caller, double now) {
    std::erase_if(clear_at_, [&](const auto& entry) { return entry.second <= now; });
    double& clear_at = clear_at_.try_emplace(caller, now).first->second;
    if (clear_at - now > (burst_ - 1) * seconds_each_ + kRounding)
      throw wire::Refusal(wire::Status::kTooMany, "Too many tries. Wait a little.");
    clear_at += seconds_each_;
  }

  // Takes back a try that turned out not to be a guess.
  void Refund(const std::string& caller) {
    if (const auto entry = clear_at_.find(caller); entry != clear_at_.end()) entry->second -= seconds_each_;
  }

 private:
  static constexpr double kRounding = 1e-6;

  int burst_;
  double seconds_each_;
  std::map<std::string, double> clear_at_;  // When all of the caller's tries will be forgotten.
};

}  // namespace kestrune::server
