// The four ways to play. The numbers are stored.
#pragma once

namespace kestrune {

enum class MatchMode { kRandom, kComputer, kLocal, kPrivate };

// Online the game server decides the match; otherwise the device does.
constexpr bool IsOnline(MatchMode mode) { return mode == MatchMode::kRandom || mode == MatchMode::kPrivate; }

}  // namespace kestrune
