// The player's one saved game on the platform. Every call is answered, once, from the game-thread queue.
//
// The platform counts the revisions of the record. A save names the revision that its data was built on, and is
// refused as a conflict when another device has saved since: the answer then carries that device's record, and its
// revision, for the caller to merge with before it saves again. The caller names each save, and a save sent again,
// not knowing whether the first got through, keeps its name.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "services/sign_in_gate.h"

namespace kestrune {

class SavedGameClient {
 public:
  // 0 before the first save.
  using Revision = std::int64_t;
  // A load has data, and so has a save refused as a conflict. A player who has saved nothing gets success and no
  // bytes. `revision` is that of the record loaded, saved, or met in the conflict.
  using Callback =
      std::function<void(bool success, bool isConflict, const std::optional<Bytes>& data, Revision revision)>;

  explicit SavedGameClient(const SignInGate& gate) : gate_(gate) {}

  void saveGamedata(const Bytes& bytesdata, Revision basedOn, const std::string& save, const Callback& callback) const;
  void LoadGamedata(const Callback& callback) const;
  void deleteGamedata(const Callback& callback) const;

 private:
  const SignInGate& gate_;
};

}  // namespace kestrune
