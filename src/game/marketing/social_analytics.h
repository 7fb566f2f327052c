// Reports app events with named parameters to the social app-events service. Events logged before the service has
// started wait in a queue, and go in the order logged once it has.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/behaviour.h"

namespace kestrune {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

inline std::string Describe(const EventParameters& parameters) {
  std::string text;
  for (const auto& [key, value] : parameters) text += fmt::format("{}{}={}", text.empty() ? "" : " ", key, value);
  return text;
}

class SocialAnalytics final : public Single<SocialAnalytics> {
 public:
  struct PendingEvent {
    std::string eventName;
    EventParameters parameters;
    std::optional<float> valueToSum;
  };

  // Sent at once when the service has started, queued until then. With custom events off, dropped.
  static void LogAppEvent(std::string_view eventName, const EventParameters& parameters = {});

  static inline DeviceLocal<std::vector<PendingEvent>> pendingEvents;
  bool isCustomEventsEnabled = true;

 private:
  void Awake() override;

  // Starts the service, or tells it that the game is back.
  void ActivateOrInitialise();
  void OnInitialised();
  void Flush() const;
  static bool Ready();
  static void Send(const PendingEvent& event);
};

}  // namespace kestrune
