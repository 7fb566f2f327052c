// One player's account on two phones, which take turns to be online and play apart in between: the soak's mode
// "devices". While one plays matches, buys, spins the wheel and claims its rewards online, the other, cut off, buys
// from its shop; then the other comes online and the first is cut off. Either is killed now and then, in a match too,
// and the online one's link drops for a while; with faults, the server also starts afresh.
//
// Its ledger counts what each phone gained by play: the statistics, the experience, and each card and emoji that was
// bought, won or spent. It reads a phone's records only while nothing can reach them from the cloud that the phone
// has not sent there itself: the other phone is cut off. At the end the cloud's record must hold all of it, once,
// and both phones must show that record.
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

// Throws a DevicesFinding, or a LoggedError for an error in a phone's log; `expected` passes the warnings that a
// sound run gives too.
void PlayOnTwoDevices(std::uint64_t seed, bool faults, const std::function<bool(std::string_view)>& expected);

}  // namespace kestrune::sim
