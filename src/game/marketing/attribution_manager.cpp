/*
 * Starts the attribution service, listens to what it says of the install and sends it events.
 * Awake copies the keys from the settings and Start uses them, so they must be in place by then.
 * The only answer kept is the first-launch flag, which goes into FirstRun; the other reports are
 * logged. Failures of the service are caught and logged, and an event that fails is not sent
 * again.
 */
#include "game/marketing/attribution_manager.h"

#include <nlohmann/json.hpp>

#include "game/game_settings.h"
#include "game/marketing/first_run.h"
#include "game/marketing/marketing_services.h"

namespace kestrune {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kAttribution = "kestrune.attribution.Attribution";

// Parsing with exceptions turned off gives a discarded value for bad JSON, which is no object, so
// the raw text is logged instead. The contains test is required: reading a missing key of a const
// object is not allowed.
void LogValues(std::string_view what, const std::string& text, std::initializer_list<const char*> keys) {
  const Json values = Json::parse(text, nullptr, false);
  if (!values.is_object()) return Log::Debug("{}: {}", what, text);
  for (const char* key : keys) {
    if (values.contains(key)) Log::Debug("{}: {} = {}", what, key, values[key].dump());
  }
}

}  // namespace

void AttributionManager::Awake() {
  if (!BecomeLastingInstance()) return;
  devKey = game_settings->attribution_dev_key;
  appID = game_settings->attribution_app_id;
}

void AttributionManager::Start() {
  // The conversion listener goes in with initSDK, before startSDK, so it is in place when the
  // service starts to report.
  try {
    const bridge::Value service = marketing::Service(kAttribution);
    service.Call("setIsDebug", isDebug);
    // Stays null when getConversionData is off; the first-launch flag is then left untouched by
    // this class.
    bridge::Value listener;
    if (getConversionData) {
      const auto conversion = std::make_shared<bridge::Proxy>("ConversionListener");
      conversion->On("onConversionDataSuccess", &AttributionManager::OnConversionDataSuccess)
          .On("onConversionDataFail", [](const std::string& error) { Log::Debug("Conversion data failed: {}", error); })
          .On("onAppOpenAttribution",
              [](const std::string& data) {
                LogValues("App open", data, {"media_source", "campaign", "af_status"});
              })
          .On("onAttributionFailure", [](const std::string& error) { Log::Debug("Attribution failed: {}", error); });
      listener = conversion;
    }
    service.Call("initSDK", devKey, appID, listener);
    service.Call("startSDK");
    const auto links = std::make_shared<bridge::Proxy>("DeepLinkListener");
    links->On("onDeepLinking", [](const std::string& status, const std::string& type, const bridge::Texts& values) {
      Log::Debug("Deep link {} ({})", status, type);
      // The texts come as a flat list of names and values in turn. With five texts the loop logs
      // pairs 0-1 and 2-3 and leaves out the last, which has no partner.
      for (std::size_t i = 0; i + 1 < values.size(); i += 2) Log::Debug("Deep link {} = {}", values[i], values[i + 1]);
    });
    service.Call("setDeepLinkListener", links);
    // Reached only when every call above succeeded; otherwise OnDestroy has nothing to take back.
    started_ = true;
  } catch (const bridge::Error& error) {
    Log::Warning("The attribution service could not start: {}", error.what());
  }
}

void AttributionManager::OnDestroy() {
  if (!started_) return;
  try {
    // Only the deep-link listener is withdrawn. The conversion handlers use no instance, so they
    // can still run after the manager is gone.
    marketing::Service(kAttribution).Call("setDeepLinkListener", nullptr);
  } catch (const bridge::Error& error) {
    Log::Warning("The attribution service could not be left: {}", error.what());
  }
}

void AttributionManager::OnConversionDataSuccess(const std::string& conversionData) {
  const Json data = Json::parse(conversionData, nullptr, false);
  Log::Debug("Conversion data: {}", conversionData);
  // Without a truth in it, the flag stays as it was.
  if (data.is_object() && data.contains("is_first_launch") && data["is_first_launch"].is_boolean())
    *FirstRun::isFirstTimeOpenedByAttribution = data["is_first_launch"].get<bool>();
}

// `values` is a copy, so the channel can be put in front without changing the caller's list: an
// event with "level" goes out as "channel", then "level".
void AttributionManager::SendEvent(std::string_view name, EventParameters values) const {
  values.emplace(values.begin(), "channel", kChannel);
  Log::Debug("Attribution event {} ({})", name, Describe(values));
  try {
    marketing::Service(kAttribution).Call("sendEvent", name, marketing::Flatten(values));
  } catch (const bridge::Error& error) {
    Log::Warning("Attribution event {} lost: {}", name, error.what());
  }
}

}  // namespace kestrune
