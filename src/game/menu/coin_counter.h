// The coin count at the top of the menu, and the coins that fly to and from it. The count follows the wallet: a
// balance that the wallet reports on request shows at once, and one that follows a purchase or a reward counts up or
// down to it. The counter only shows; the online manager stores the balance as it arrives.
#pragma once

#include <cstdint>
#include <deque>

#include "engine/node.h"
#include "engine/widgets/label.h"

namespace kestrune {

class CoinCounter : public Owner {
 public:
  struct View {
    Ref<Label> cointext;
    Ref<Node> coinTarget;
    Template<> coinTemplate;  // One flying coin.
    Ref<Node> coinLayer;      // Where the coins wait between flights.
  };

  static constexpr int kPoolSize = 30, kCoinsPerFlight = 10;
  static constexpr Seconds kCoinGap = 0.08f, kFlightTime = 0.8f;

  CoinCounter(Owner& whole, View view) : Owner(PartOf{whole}), view_(std::move(view)) {}

  // Once a frame: fills an empty counter, and asks the wallet once in a visit, when there is a player to ask for.
  void Watch();
  // A new balance from the wallet, on any thread.
  void LoadCoinsFromWallet(std::int64_t amount);
  void UpdateCoinUICoins(std::int64_t amount);

  void PrepareCoins();
  // The coins fly over the screen or dialog of whichever end lies higher, and under anything that opens over it later.
  void CoinAnimation(const Node& startPositionUI, const Node& finalPositionUI);

  // What the counter shows now.
  std::int64_t shown() const { return shown_; }
  int coins_in_pool() const { return static_cast<int>(coinsQueue_.size()); }
  bool isanimatedCoinsLoaded() const { return isanimatedCoinsLoaded_; }

  Seconds updateDuration = 1;

 private:
  void Show(std::int64_t amount);
  Routine UpdateCoinDisplay(std::int64_t amount);
  Routine Fly(Ref<Node> coin, Vec3 from, Vec3 to, Seconds delay);
  // The nearest node over the whole screen that holds the higher end of a flight.
  Node& ScreenOfFlight(const Node& from, const Node& to) const;

  View view_;
  std::int64_t shown_ = 0;
  Job counting_;
  std::deque<Ref<Node>> coinsQueue_;
  bool isanimatedCoinsLoaded_ = false;
  bool isWalletRequest_ = false;
};

}  // namespace kestrune
