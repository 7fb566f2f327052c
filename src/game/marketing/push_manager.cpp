/*
 * Passes tags, triggers and the player's e-mail address to the push service. Public methods go
 * through Tell, which logs bridge errors and swallows them, so a missing service does not disturb
 * the match. TagOnce adds a preference flag that limits a tag to one sending.
 */
#include "game/marketing/push_manager.h"

#include "engine/preferences.h"
#include "game/game_settings.h"
#include "game/marketing/marketing_services.h"
#include "game/records/game_manager.h"
#include "game/records/signed_in_player.h"
#include "services/game_services_platform.h"

namespace kestrune {
namespace {

constexpr std::string_view kPush = "kestrune.push.Notifications";

}  // namespace

void PushManager::Start() {
  try {
    marketing::Service(kPush).Call("initialize", game_settings->push_app_id);
  } catch (const bridge::Error& error) {
    Log::Warning("The push service could not start: {}", error.what());
  }
  if (!Prefs().HasKey("game_opened")) {
    Prefs().SetInt("game_opened", 1);
    Tell("addTag", "game_opened", "true");
    // Only the tag is set here, not the "game_played" preference, so the first OnGameStarted still
    // gets past TagOnce and turns the tag to "true".
    Tell("addTag", "game_played", "false");
  }
  // The wait for signing in runs as its own routine and does not hold up the rating trigger below.
  Run(TagWhenSignedIn());
  CkeckRateGameTrigger();
}

Routine PushManager::TagWhenSignedIn() const {
  // There may be no player object yet, so its presence is tested before its state.
  co_await Until([] {
    const Ref<SignedInPlayer> player = SignedInPlayer::Current();
    return player && player->SignedIn();
  });
  Tell("addTag", "username", SignedInPlayer::Current()->DisplayName());
  if (const std::string email = GameServicesPlatform::Instance().GetUserEmail(); !email.empty())
    Tell("setEmail", "email", email);
  Tell("addTrigger", "isLogin", "1");
}

void PushManager::OnGameStarted() const { TagOnce("game_played", "game_played", "true"); }

void PushManager::OnGameCompleted() const { TagOnce("game_completed", "game_completed", "true"); }

void PushManager::UpdateCoins(std::int64_t coinCount) const {
  // The limit itself does not count: 2000 leaves the player untagged, 2001 tags.
  if (coinCount > kManyCoins) TagOnce("coins_2000", "coins_more_than_2000", "true");
}

void PushManager::SetTasksUserTag(int type) const {
  Tell("addTag", "Task_Claimed", type == 1 ? "DailyTask" : "MegaTask");
}

void PushManager::CkeckRateGameTrigger() const {
  Tell("addTrigger", "ratenow", std::to_string(static_cast<int>(GameManager::Instance()->gamecount)));
}

void PushManager::TagOnce(std::string_view flag, std::string_view tag, std::string_view value) {
  // Only the presence of the key matters; its value is not read.
  if (Prefs().HasKey(flag)) return;
  Prefs().SetInt(flag, 1);
  Tell("addTag", tag, value);
}

void PushManager::Tell(std::string_view method, std::string_view name, std::string_view value) {
  try {
    const bridge::Value push = marketing::Service(kPush);
    // This method takes the address alone, so `name` serves only the warning below.
    if (method == "setEmail") return push.Call("setEmail", value);
    push.Call(method, name, value);
  } catch (const bridge::Error& error) {
    Log::Warning("The push service was not told {} {}: {}", method, name, error.what());
  }
}

}  // namespace kestrune
