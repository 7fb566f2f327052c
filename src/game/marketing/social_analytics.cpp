/*
 * Starts the app-event service, tells it when the game comes back, and sends events or queues
 * them. Awake and each return from a pause lead to ActivateOrInitialise; when a start completes,
 * OnInitialised activates the service and flushes the queue. The queue is static and kept per
 * device, so LogAppEvent can fill it before an instance exists.
 */
#include "game/marketing/social_analytics.h"

#include "engine/application.h"
#include "game/marketing/marketing_services.h"

namespace kestrune {
namespace {

constexpr std::string_view kAppEvents = "kestrune.analytics.AppEvents";

}  // namespace

void SocialAnalytics::Awake() {
  if (!BecomeLastingInstance()) return;
  Listen(Application::OnPause, [this](bool paused) {
    if (!paused) ActivateOrInitialise();
  });
  ActivateOrInitialise();
}

void SocialAnalytics::ActivateOrInitialise() {
  try {
    const bridge::Value service = marketing::Service(kAppEvents);
    // A service that is still not started when the game returns from a pause gets another
    // initialize call below.
    if (service.Call<bool>("isInitialized")) return service.Call("activateApp");
    const auto callback = std::make_shared<bridge::Proxy>("InitCallback");
    // The answer comes later, when this object may be gone, so the reference is tested before use.
    callback->On("onInitComplete", [self = Ref<SocialAnalytics>(*this)] {
      if (self) self->OnInitialised();
    });
    service.Call("initialize", callback);
  } catch (const bridge::Error& error) {
    Log::Warning("The app-event service could not start: {}", error.what());
  }
}

void SocialAnalytics::OnInitialised() {
  try {
    marketing::Service(kAppEvents).Call("activateApp");
  } catch (const bridge::Error& error) {
    Log::Warning("The app-event service could not be activated: {}", error.what());
  }
  // Runs even if the activation failed, since Flush asks for itself whether the service is ready.
  Flush();
}

void SocialAnalytics::Flush() const {
  if (!isCustomEventsEnabled || !Ready() || pendingEvents->empty()) return;
  // The exchange empties the queue before the first event goes out, so an event is taken from it
  // once; one that fails in Send is logged and not put back.
  for (const PendingEvent& event : std::exchange(*pendingEvents, {})) Send(event);
}

bool SocialAnalytics::Ready() {
  try {
    return marketing::Service(kAppEvents).Call<bool>("isInitialized");
  } catch (const bridge::Error&) {
    // A service that cannot be reached counts as not ready, so events wait rather than fail.
    return false;
  }
}

void SocialAnalytics::Send(const PendingEvent& event) {
  Log::Debug("App event {} ({})", event.eventName, Describe(event.parameters));
  try {
    marketing::Service(kAppEvents).Call("logEvent", event.eventName, marketing::Flatten(event.parameters));
  } catch (const bridge::Error& error) {
    Log::Warning("App event {} lost: {}", event.eventName, error.what());
  }
}

void SocialAnalytics::LogAppEvent(std::string_view eventName, const EventParameters& parameters) {
  const Ref<SocialAnalytics> analytics = Instance();
  // Without an instance there is no switch to consult, and the event is queued.
  if (analytics && !analytics->isCustomEventsEnabled) return Log::Debug("[Social] Custom events desabled!");
  PendingEvent event{std::string(eventName), parameters, std::nullopt};
  if (analytics && Ready()) return Send(event);
  Log::Debug("[Social] SDK not ready. Queuing event: {}", eventName);
  pendingEvents->push_back(std::move(event));
}

}  // namespace kestrune
