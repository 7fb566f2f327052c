/*
 * Turns each achievement request into one SDK call chosen by name. The operations that change an
 * achievement share Send, which answers false to a signed-out player and otherwise gives
 * CallClientApi both the SDK call and the callback. Showing the achievements takes no callback and
 * goes through StartActivity instead.
 */
#include "services/social/achievement_client.h"

namespace kestrune {
namespace {

using JavaUtil::kGames;

constexpr std::string_view kService = "Achievements";
constexpr double kComplete = 100;

// The callback is moved on below, in a call that the template leaves unresolved, so clang-tidy cannot see it.
template <class... Args>
void Send(const SignInGate& gate, std::string_view operation, std::string_view method,
          AchievementClient::Callback callback,  // NOLINT(performance-unnecessary-value-param)
          const Args&... args) {
  if (!gate.Admits(operation)) {
    if (callback) callback(false);
    return;
  }
  const AndroidClient& client = gate.client();
  // The lambda borrows the arguments by reference, so it has to run before this call returns.
  client.CallClientApi(
      operation, [&] { client.CallSdkApi(kGames, kService, method, args...); }, std::move(callback));
}

}  // namespace

void AchievementClient::ReportProgress(const std::string& id, double progress, Callback callback) const {
  // The percentage only picks the method and is not sent on: 99.9 reveals, while 100 and 150 both
  // unlock.
  Send(gate_, "ReportProgress", progress >= kComplete ? "unlock" : "reveal", std::move(callback), id);
}

void AchievementClient::UnlockAchievement(const std::string& id, Callback callback) const {
  Send(gate_, "UnlockAchievement", "unlock", std::move(callback), id);
}

void AchievementClient::RevealAchievement(const std::string& id, Callback callback) const {
  Send(gate_, "RevealAchievement", "reveal", std::move(callback), id);
}

void AchievementClient::IncrementAchievement(const std::string& id, int steps, Callback callback) const {
  Send(gate_, "IncrementAchievement", "increment", std::move(callback), id, steps);
}

void AchievementClient::ShowAchievementsUI() const {
  if (!gate_.Admits("ShowAchievementsUI")) return;
  JavaUtil::StartActivity(
      [&] { return gate_.client().CallSdkApi<bridge::Value>(kGames, kService, "getAchievementsIntent"); });
}

}  // namespace kestrune
