// Describes the player to the push-notification service, so that its campaigns can reach players by how far they have
// come: tags for having opened the game, played and finished a match, passed 2000 coins and signed in, each set once
// in the life of an install, and triggers for signing in and for the number of matches started.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/behaviour.h"

namespace kestrune {

class PushManager final : public Single<PushManager> {
 public:
  // A balance above this tags the player, once.
  static constexpr std::int64_t kManyCoins = 2000;

  void OnGameStarted() const;
  void OnGameCompleted() const;
  void UpdateCoins(std::int64_t coinCount) const;
  // 1 for a daily task, anything else for the mega task.
  void SetTasksUserTag(int type) const;
  void CkeckRateGameTrigger() const;

 private:
  void Awake() override { BecomeLastingInstance(); }
  void Start() override;
  Routine TagWhenSignedIn() const;

  // Sets the tag unless the flag says that it was, and sets the flag.
  static void TagOnce(std::string_view flag, std::string_view tag, std::string_view value);
  static void Tell(std::string_view method, std::string_view name, std::string_view value);
};

}  // namespace kestrune
