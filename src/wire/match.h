// What a Ludo room's devices and its referee say to each other. Each message is one compact JSON object that travels
// as a room message to or from the server, and its "tip" says what it is. The numbers are counted apart in the two
// directions, so that a device's 5 (a chat line) and the referee's 5 have nothing to do with each other.
#pragma once

#include <cstdint>
#include <optional>

namespace kestrune::wire::match {

enum class ToReferee {
  kColour = 1,        // A colour picked, or 0 to give one up, in a private room.
  kDice = 2,          // The die tapped.
  kToken = 3,         // A token tapped.
  kChat = 5,          // A quick-chat line.
  kStateRequest = 6,  // Send the whole match again.
  kStart = 9,         // The owner of a private room starts it.
  kPowerUp = 10,      // A power-up used.
  kGift = 11,         // An emoji thrown at another seat.
  kLevel = 12,        // The match scene is up, with the player's level: the device is ready.
  kSkip = 13,         // The player gives up the turn.
  // Nothing in the game sends these.
  kReady = 14,
  kEmoji = 15,
  kAddBot = 16,
  kRemoveBot = 17,
};

enum class ToDevice {
  kAddPlayer = 1,
  kRemovePlayer = 2,
  kUnreachable = 3,
  kReachable = 4,
  kColour = 6,
  kDice = 7,
  kSelectToken = 8,
  kWantColour = 9,
  kChat = 11,
  kRoomBlock = 12,
  kWhoseTurn = 13,
  kChooseToken = 14,
  kGameUpdate = 15,
  kKick = 16,
  kGameOver = 17,
  kMatchmakingStop = 18,
  kEmoji = 20,
  kPowerUp = 21,
  kPowerUpGrant = 22,
};

// A token's place in messages: its count, from 0 on its start square to 38 at home, or this while it is in base.
inline constexpr int kInBase = 39;

// The room variants by which the platform's matchmaking keeps matches apart.
inline constexpr std::uint32_t kPrivateVariant = 20;
// "1" followed by the fee's digits, so that 100 gives 1100. Nothing for a fee below 0 or too big for the variant.
std::optional<std::uint32_t> RandomVariant(std::int64_t fee);
// The fee of a random match's variant; nothing for any other variant.
std::optional<std::int64_t> FeeOfVariant(std::uint32_t variant);

}  // namespace kestrune::wire::match
