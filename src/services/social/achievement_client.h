// The platform's achievements. They can be advanced and shown, but not read back. A callback hears whether the SDK was
// told: at once when the player is signed out, and otherwise from the game-thread queue.
#pragma once

#include <functional>
#include <string>

#include "services/response_status.h"
#include "services/sign_in_gate.h"

namespace kestrune {

class AchievementClient {
 public:
  using Callback = std::function<void(bool)>;

  explicit AchievementClient(const SignInGate& gate) : gate_(gate) {}

  // In per cent: 100 unlocks the achievement, and anything less reveals it.
  void ReportProgress(const std::string& id, double progress, Callback callback) const;
  void UnlockAchievement(const std::string& id, Callback callback) const;
  void RevealAchievement(const std::string& id, Callback callback) const;
  void IncrementAchievement(const std::string& id, int steps, Callback callback) const;
  // The SDK can only add steps, so this always fails, at once.
  void SetStepsAtLeast(const std::string& /*id*/, int /*steps*/, const Callback& callback) const {
    gate_.Decline("SetStepsAtLeast", callback);
  }
  void ShowAchievementsUI() const;

 private:
  const SignInGate& gate_;
};

}  // namespace kestrune
