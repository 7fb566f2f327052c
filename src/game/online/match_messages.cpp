/*
 * Takes the raw bytes of a message from the game server to the handler for its "tip". Receive
 * parses the text and reads the tip, and Dispatch turns the tip into a kind and calls the member
 * function for it. Handlers run inside Fenced, which logs an exception under the kind's own
 * prefix. A second catch in Receive takes whatever is thrown outside a fence, so a failure of that
 * sort does not reach the caller.
 */
#include "game/online/match_messages.h"

#include "engine/log.h"
#include "game/online/multiplayer_manager.h"

namespace kestrune {
namespace {

using message_values::Describe;
using wire::match::ToDevice;

// What the log says when a kind fails, followed by what went wrong.
std::string_view KindFence(ToDevice tip) {
  // There is no default case, so the return after the switch serves a number that is no named
  // kind; an enum cast from an int can hold one.
  switch (tip) {
    case ToDevice::kAddPlayer: return "Orsolt Exception in case 1 (ADD_PLAYER): ";
    case ToDevice::kRemovePlayer: return "Orsolt Exception in case 2 (REMOVE_PLAYER): ";
    case ToDevice::kUnreachable: return "Orsolt Exception in case 3 (PLAYER_UNREACHABLE): ";
    case ToDevice::kReachable: return "Orsolt Exception in case 4 (PLAYER_REACHABLE): ";
    case ToDevice::kColour: return "Orsolt Exception in case 6 (COLOR): ";
    case ToDevice::kDice: return "Orsolt Exception in case 7 (DICE_NUMBER): ";
    case ToDevice::kSelectToken: return "Orsolt Exception in case 8 (SELECT_TOKEN): ";
    case ToDevice::kWantColour: return "Orsolt Exception in case 9 (WANTCOLOR): ";
    case ToDevice::kChat: return "Orsolt Exception in case 11 (CHAT): ";
    case ToDevice::kRoomBlock: return "Orsolt Exception in case 12 (ROOM_BLOCK): ";
    case ToDevice::kWhoseTurn: return "Orsolt Exception in case 13 (WHOSETURN): ";
    case ToDevice::kChooseToken: return "Orsolt Exception in case 14 (CHOOSE_TOKEN): ";
    case ToDevice::kGameUpdate: return "Orsolt Exception in case 15 (GAMEUPDATE): ";
    case ToDevice::kKick: return "Orsolt Exception in case 16 (KICK): ";
    case ToDevice::kGameOver: return "Orsolt Exception in case 17 (GAME_OVER): ";
    case ToDevice::kMatchmakingStop: return "Orsolt Exception in case 18 (MATCHMAKING_TIMER_STOP): ";
    case ToDevice::kEmoji: return "Orsolt Exception in case 20 (EMOJI): ";
    case ToDevice::kPowerUp: return "Exception in case 21 (POWERUP): ";
    case ToDevice::kPowerUpGrant: return "Orsolt Exception in case 22 (POWERUP_GRANT): ";
  }
  return "Orsolt Exception in OnRealTimeMessageReceived: ";
}

// Catches what derives from std::exception, which includes the BadValue of the strict readings.
// What the handler did before it threw is not undone.
template <class Work>
void Fenced(ToDevice tip, Work&& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    Log::Error("{}{}", KindFence(tip), Describe(failure));
  }
}

}  // namespace

void MatchMessages::Receive(const Bytes& data) {
  // The text is kept beside the parsed message because WhoseTurn and GameOver take both, and the
  // log shows it when the tip cannot be read.
  const std::string text(data.begin(), data.end());
  // Whatever the network sent, the next message is read all the same.
  const Json message = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (message.is_discarded()) return Log::Error("Orsolt: Invalid JSON received");
  // A valid array or a bare number parses well but has no members to look up, so it is dropped
  // here.
  if (!message.is_object()) return Log::Error("Orsolt: A message that is no JSON object was dropped");
  int tip = 0;
  try {
    // The tip may come as the number 7 or the text "7"; 7.5, true or a missing tip throws, and the
    // message is dropped with a log line.
    tip = message_values::StrictInt(message_values::Member(&message, "tip"), "tip");
  } catch (const message_values::BadValue&) {
    return Log::Error("Orsolt: Failed to parse tip from JSON: {}", text);
  }
  Log::Debug("Tip ::: {}", tip);
  try {
    Dispatch(tip, message, text);
  } catch (const std::exception& failure) {
    Log::Error("Orsolt Exception in OnRealTimeMessageReceived: {}", Describe(failure));
  }
}

void MatchMessages::Dispatch(int tip, const Json& message, const std::string& text) {
  // The cast checks nothing: a number without a named kind matches no case and falls through to
  // the end, where the plain tip is looked at again.
  const auto kind = static_cast<ToDevice>(tip);
  // Wraps a handler that needs only the message. Those that also take the text, or none of it,
  // call Fenced directly.
  const auto fenced = [&](auto handler) { Fenced(kind, [&] { (this->*handler)(message); }); };
  switch (kind) {
    case ToDevice::kAddPlayer: return fenced(&MatchMessages::AddPlayer);
    case ToDevice::kRemovePlayer: return fenced(&MatchMessages::RemovePlayer);
    // This kind and the next are only logged; no game state changes.
    case ToDevice::kUnreachable: return Log::Debug("Orsolt player unreachable from RTM");
    case ToDevice::kReachable: return Log::Debug("Orsolt player now reachable from RTM");
    case ToDevice::kColour: return fenced(&MatchMessages::PickedColours);
    case ToDevice::kDice: return fenced(&MatchMessages::Dice);
    case ToDevice::kSelectToken: return fenced(&MatchMessages::SelectToken);
    case ToDevice::kWantColour: return fenced(&MatchMessages::WishedColours);
    case ToDevice::kChat: return fenced(&MatchMessages::Chat);
    case ToDevice::kRoomBlock: return fenced(&MatchMessages::RoomBlock);
    case ToDevice::kWhoseTurn: return Fenced(kind, [&] { WhoseTurn(message, text); });
    case ToDevice::kChooseToken: return fenced(&MatchMessages::ChooseToken);
    case ToDevice::kGameUpdate: return fenced(&MatchMessages::GameUpdate);
    case ToDevice::kKick: return fenced(&MatchMessages::Kick);
    case ToDevice::kGameOver: return Fenced(kind, [&] { GameOver(message, text); });
    // The event carries nothing, so the rest of the message is not read.
    case ToDevice::kMatchmakingStop: return Fenced(kind, [] { MultiplayerManager::updateMatchmakingStop(); });
    case ToDevice::kEmoji: return fenced(&MatchMessages::Emoji);
    case ToDevice::kPowerUp: return fenced(&MatchMessages::PowerUp);
    case ToDevice::kPowerUpGrant: return fenced(&MatchMessages::PowerUpGrant);
  }
  // A chat line and tip 19 mean nothing to a device.
  if (tip == 5 || tip == 19) return;
  // A tip such as 99 gets here and leaves a warning, with nothing else done.
  Log::Warning("Orsolt: Unhandled tip: {}", tip);
}

}  // namespace kestrune
