// Tags the player for push notifications, each tag once in the life of an install. The tags go to the log.
#pragma once

#include <cstdint>

#include "engine/behaviour.h"
#include "engine/preferences.h"

namespace kestrune {

class PushManager final : public Single<PushManager> {
 public:
  void OnGameStarted() const { TagOnce("game_played"); }
  void OnGameCompleted() const { TagOnce("game_completed"); }
  // A balance above 2000 tags the player once.
  void UpdateCoins(std::int64_t coinCount) const {
    if (coinCount > 2000) TagOnce("coins_2000");
  }

 private:
  void Awake() override { BecomeLastingInstance(); }

  static void TagOnce(std::string_view tag) {
    if (Prefs().HasKey(tag)) return;
    Prefs().SetInt(tag, 1);
    Log::Info("Push tag {}=true", tag);
  }
};

}  // namespace kestrune
