// What the game asks for when it makes or joins a room, and who is to hear of that room.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/bridge/method_table.h"

namespace kestrune::sdk {

// How many strangers are wanted. Players whose masks share a bit are never matched.
struct AutoMatchCriteria final : bridge::Bound<AutoMatchCriteria> {
  static constexpr std::string_view kClassName = "AutoMatchCriteria";
  static void Bind(bridge::MethodTable<AutoMatchCriteria>&) {}

  AutoMatchCriteria(int min, int max, std::int64_t mask) : min(min), max(max), mask(mask) {}

  int min, max;
  std::int64_t mask;
};

// It is its own builder: "build" gives a copy.
struct RoomConfig final : bridge::Bound<RoomConfig> {
  static constexpr std::string_view kClassName = "RoomConfig";
  static constexpr int kDefaultRetrySeconds = 30;

  static void Install();
  static void Bind(bridge::MethodTable<RoomConfig>& methods);

  // Only the first is sure to be there.
  bridge::Value update_listener, status_listener, message_listener, connection_listener;
  int retry_seconds = kDefaultRetrySeconds;

  // For a new room. A size of 0 is worked out from the rest; a time-out of 0 is none.
  std::uint32_t variant = 0;
  int size = 0;
  int timeout_seconds = 0;
  std::shared_ptr<AutoMatchCriteria> criteria;
  bridge::Texts invitees;

  // For one that exists.
  std::string invitation_id, short_code;
};

}  // namespace kestrune::sdk
