/*
 * Shows the coin balance and flies pooled coins between two places on the screen. Watch asks for
 * the balance, LoadCoinsFromWallet brings a new one to the main thread, and UpdateCoinUICoins
 * starts the count towards it. PrepareCoins must fill the pool before CoinAnimation has coins to
 * send, and each coin goes back to the pool at the end of Fly.
 */
#include "game/menu/coin_counter.h"

#include <cmath>

#include "engine/application.h"
#include "engine/dispatcher.h"
#include "engine/widgets/canvas.h"
#include "game/marketing/push_manager.h"
#include "game/menu/coin_format.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/inventory.h"

namespace kestrune {

void CoinCounter::Watch() {
  if (!view_.cointext) return;
  if (view_.cointext->text().empty()) Show(Inventory::Coins());
  // Only a signed-in player has a wallet to ask.
  if (isWalletRequest_ || !MultiplayerManager::isSignIn()) return;
  // Set before the request and not cleared, so later frames do not ask again.
  isWalletRequest_ = true;
  MultiplayerManager::Instance()->GetWallentStatus();
}

void CoinCounter::LoadCoinsFromWallet(std::int64_t amount) {
  // The counter may be gone when the main thread gets to this, so the captured life flag is tested
  // before any member is touched.
  MainThreadDispatcher::Instance().Enqueue([life = life(), this, amount] {
    if (!*life) return;
    UpdateCoinUICoins(amount);
    PushManager::Instance()->UpdateCoins(Inventory::Coins());
  });
}

void CoinCounter::UpdateCoinUICoins(std::int64_t amount) {
  counting_.Cancel();
  counting_ = Run(UpdateCoinDisplay(amount));
}

void CoinCounter::Show(std::int64_t amount) {
  shown_ = amount;
  if (view_.cointext) view_.cointext->SetText(FormatCoinsValue(amount));
}

Routine CoinCounter::UpdateCoinDisplay(std::int64_t amount) {
  const std::int64_t initial = shown_;
  if (initial == amount || MultiplayerManager::isWalletInit()) {
    Show(amount);
    co_return;
  }
  const Stopwatch watch;
  while (!watch.Reached(updateDuration)) {
    const double t = std::clamp(watch.elapsed() / updateDuration, 0.0, 1.0);
    // From 300 to 100, a quarter of the way gives 300 - 50 = 250. Show also stores the number, so
    // a newer balance starts counting from what is on the screen.
    Show(initial + static_cast<std::int64_t>(std::nearbyint(static_cast<double>(amount - initial) * t)));
    co_await NextFrame();
  }
  Show(amount);
}

void CoinCounter::PrepareCoins() {
  if (!view_.coinTemplate || !view_.coinLayer) {
    Log::Error("The flying coin is not assigned");
    return;
  }
  coinsQueue_.clear();
  for (int i = 0; i < kPoolSize; ++i) {
    const Ref<Node> coin = view_.coinTemplate(*view_.coinLayer);
    if (!coin) {
      Log::Error("Failed to instantiate coin!");
      return;
    }
    coin->SetActive(false);
    coinsQueue_.push_back(coin);
  }
  isanimatedCoinsLoaded_ = true;
}

Node& CoinCounter::ScreenOfFlight(const Node& from, const Node& to) const {
  constexpr float kSlack = 1;
  const Node& end = DrawOrderOf(from) < DrawOrderOf(to) ? to : from;
  for (Node* above = &end.parent();; above = &above->parent()) {
    const Rect rect = above->WorldRect();
    if (glm::all(glm::lessThanEqual(rect.min, Vec2(kSlack))) &&
        glm::all(glm::greaterThanEqual(rect.max, Screen::Size() - kSlack)))
      return *above;
    if (!above->has_parent()) return *view_.coinLayer;
  }
}

void CoinCounter::CoinAnimation(const Node& startPositionUI, const Node& finalPositionUI) {
  const Vec3 from = startPositionUI.WorldPosition(), to = finalPositionUI.WorldPosition();
  Node& screen = ScreenOfFlight(startPositionUI, finalPositionUI);
  Seconds delay = 0;
  for (int i = 0; i < kCoinsPerFlight; ++i) {
    // Thirty coins cover three flights at once; beyond that a flight goes with fewer coins.
    if (coinsQueue_.empty()) continue;
    const Ref<Node> coin = coinsQueue_.front();
    coinsQueue_.pop_front();
    if (!coin) return;
    coin->SetParent(screen);
    coin->SetWorldPosition(from);
    // The first coin leaves after 0.08 seconds and the tenth after 0.8, so a full flight lasts
    // about 1.6.
    delay += kCoinGap;
    Run(Fly(coin, from, to, delay));
  }
}

Routine CoinCounter::Fly(Ref<Node> coin, Vec3 from, Vec3 to, Seconds delay) {
  co_await Wait(delay);
  coin->SetActive(true);
  co_await Over(kFlightTime, [&](float t) { coin->SetWorldPosition(Lerp(from, to, t)); });
  coin->SetActive(false);
  // Back to its own layer before it is queued, so that a waiting coin does not hang on the dialog
  // it flew over.
  coin->SetParent(*view_.coinLayer);
  coinsQueue_.push_back(coin);
}

}  // namespace kestrune
