/*
 * Fetches the game's remote settings and keeps two of them: the entry fee here and the wipe flag
 * in CloudPlayerData. Request sends the call and waits for it in a routine, then gives the body to
 * Apply, which marks the values as loaded only once both were read.
 */
#include "game/online/entry_fee.h"

#include <nlohmann/json.hpp>

#include "game/online/cloud_player_data.h"
#include "game/online/multiplayer_manager.h"
#include "game/server_custom_data.h"

namespace kestrune {

EntryFee::EntryFee(MultiplayerManager& online) : Owner(PartOf{online}), online_(online) {}

void EntryFee::Request() {
  std::optional<HttpRequest> request = ServerCustomData::DataEndpointRequest();
  if (!request) return Log::Debug("No data endpoint is set, so the entry fee stays {}", entryfee_);
  Run([this, request = std::move(*request)]() -> Routine {
    const HttpCall call(request);
    co_await call.Answered();
    const HttpResponse& response = call.response();
    if (!response.ok()) {
      Log::Debug("CheckAdsPriority :: Ads check Error: {}", response.error);
      co_return;
    }
    // Checked after the wait, because another request may have been answered in the meantime.
    if (isServerValuesLoaded_) co_return;
    Apply(response.body);
  });
}

bool EntryFee::Apply(const std::string& body) {
  // With exceptions off, broken JSON gives a discarded value, which is no object and so ends in
  // the warning below.
  const auto json = nlohmann::ordered_json::parse(body, nullptr, false);
  if (!json.is_object()) {
    Log::Warning("The entry fee's answer is not a JSON object");
    return false;
  }
  const RemoteObject game = RemoteObject(json).Child("addData").Child("gameconfig");
  const std::optional<int> fee = game.Integer("entry_amount");
  if (!fee) {
    Log::Warning("The entry fee's answer has no whole entry_amount");
    return false;
  }
  // A fee of 250 is taken as it is; 0 or -5 becomes the default of 100. The fee stays even if
  // resetdata then proves unreadable, but the loaded flag stays false, so a later answer is still
  // applied.
  entryfee_ = *fee > 0 ? *fee : kDefaultFee;
  const std::optional<int> reset = game.Integer("resetdata");
  if (!reset) {
    Log::Warning("The entry fee's answer has no whole resetdata");
    return false;
  }
  CloudPlayerData::Instance()->resetdata = *reset > 0;
  isServerValuesLoaded_ = true;
  Log::Debug("The entry fee is {}", entryfee_);
  return true;
}

}  // namespace kestrune
