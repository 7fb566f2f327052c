/*
 * Starts the design-event service and sends it event names. Start initialises the service at once,
 * then asks for tracking consent and tries again on whichever answer arrives.
 */
#include "game/marketing/game_analytics_manager.h"

#include "game/marketing/marketing_services.h"

namespace kestrune {
namespace {

constexpr std::string_view kDesignEvents = "kestrune.analytics.DesignEvents";

}  // namespace

void GameAnalyticsManager::Start() {
  Initialise();
  try {
    const auto consent = std::make_shared<bridge::Proxy>("TrackingConsentListener");
    for (const char* answer : {"onNotDetermined", "onRestricted", "onDenied", "onAuthorised"}) {
      // The handler captures only a string literal and calls a static method, so it needs no
      // living manager.
      consent->On(answer, [answer] {
        Log::Debug("Tracking consent: {}", answer);
        Initialise();
      });
    }
    marketing::Service(kDesignEvents).Call("requestTrackingConsent", consent);
  } catch (const bridge::Error& error) {
    Log::Warning("The analytics service could not ask about tracking: {}", error.what());
  }
}

void GameAnalyticsManager::Initialise() {
  try {
    const bridge::Value service = marketing::Service(kDesignEvents);
    // Initialise runs from Start and again after an answer; this test keeps a running service from
    // being started twice.
    if (!service.Call<bool>("isInitialized")) service.Call("initialize");
  } catch (const bridge::Error& error) {
    Log::Warning("The analytics service could not start: {}", error.what());
  }
}

// The longer overloads end here after joining their parts: "Level" and "3" arrive as "Level:3".
void GameAnalyticsManager::SendEvents(std::string_view event_name) const {
  Log::Debug("Design event {}", event_name);
  try {
    marketing::Service(kDesignEvents).Call("addDesignEvent", event_name);
  } catch (const bridge::Error& error) {
    Log::Warning("Design event {} lost: {}", event_name, error.what());
  }
}

}  // namespace kestrune
