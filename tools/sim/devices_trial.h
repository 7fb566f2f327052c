// One player's account on two phones: the soak's mode "devices". For a while they take turns to be online and play
// apart: while one plays matches, buys, spins the wheel and claims its rewards online, the other, cut off, buys from
// its shop; then the other comes online and the first is cut off. In between, both are online and do all of that at
// the same time, so that their saves race, and the cloud refuses the later one, which is merged. Either is killed now
// and then, in a match too, and a link drops for a while; with faults, the server also starts afresh.
//
// Its ledger counts what each phone gained by its own play: the statistics, the experience, and each card and emoji
// that was bought, won or spent. It reads each phone's records, and leaves out what they took on from the cloud, which
// the game says as it does so. At the end the cloud's record must hold all of it, once, and both phones must show
// that record; but where the two phones took a count down below 0 between them, each spending the same card while
// the other could not know, the merge keeps it at 0, and the ledger does so too, from the records that it merges.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrune::sim {

struct DevicesFinding {
  enum class Kind { kStuck, kDiverged, kLost } kind;
  std::string why;
};

// How often, in one run, a phone's save was refused because the other had saved since, and how often a phone merged
// the other's record with its own changes.
struct DevicesCounts {
  int refused = 0, merged = 0;
};

// Throws a DevicesFinding, or a LoggedError for an error in a phone's log; `expected` passes the warnings that a
// sound run gives too.
DevicesCounts PlayOnTwoDevices(std::uint64_t seed, bool faults, const std::function<bool(std::string_view)>& expected);

}  // namespace kestrune::sim
