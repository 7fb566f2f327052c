// The player's one saved game on the platform. Every call is answered, once, from the game-thread queue.
#pragma once

#include <functional>
#include <optional>

#include "services/sign_in_gate.h"

namespace kestrune {

class SavedGameClient {
 public:
  // Only a load has data. A player who has saved nothing gets success and no bytes.
  using Callback = std::function<void(bool success, bool isConflict, const std::optional<Bytes>& data)>;

  explicit SavedGameClient(const SignInGate& gate) : gate_(gate) {}

  void saveGamedata(const Bytes& bytesdata, const Callback& callback) const;
  void LoadGamedata(const Callback& callback) const;
  void deleteGamedata(const Callback& callback) const;

 private:
  const SignInGate& gate_;
};

}  // namespace kestrune
