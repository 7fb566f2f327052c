// What the server passes on from one player to everybody, the power-ups that it grants, and the end of the match.
#include "game/online/match_messages.h"
#include "game/online/message_seats.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/online_power_ups.h"
#include "game/online/online_table.h"
#include "game/records/game_manager.h"
#include "rules/power_up_type.h"

namespace kestrune {
namespace {

using namespace message_values;
using namespace message_seats;

// Checked before the range test in PowerUp, because -1 lies below the range of 0 to kLastPowerUp
// that a real use must fit.
constexpr int kEmptySlot = -1;
// The highest type that PowerUp and PowerUpGrant let through, so a type numbered after BearTrap
// needs this bound moved.
constexpr int kLastPowerUp = static_cast<int>(PowerUpType::BearTrap);
constexpr int kEmojiCount = 16;  // Numbered from 1.
// Both the number of slots read from a use and the bound for a grant, whose slot must therefore be
// 0, 1 or 2.
constexpr int kSlots = 3;

}  // namespace

// Finds the seat whose playerid matches the sender and builds one RemoteUse from it. The try block
// is inside the loop, so a seat that throws is logged and the seats after it are still read.
void MatchMessages::PowerUp(const Json& message) {
  const Json* const sender = Member(&message, "senderid");
  const Json* const seats = Seats(message);
  for (int i = 0; i < Count(seats); ++i) {
    const Json& seat = *Element(seats, i);
    try {
      if (!SameId(Of(seat, "playerid"), sender)) continue;
      RemoteUse use;
      use.type = LenientInt(Of(seat, "current_powerup_index"));
      // Nothing was used, and nothing more is read.
      if (use.type == kEmptySlot) return;
      // The result is dropped: the call is made for its check alone, before the type goes any
      // further.
      InRange(use.type, 0, kLastPowerUp, "power-up");
      use.target_team = LenientInt(Of(seat, "current_oppo_teamid"));
      use.target_token = LenientInt(Of(seat, "current_oppo_tokenid"));
      use.team = TeamNumber(TeamColour(LenientInt(Of(seat, "color")), "colour"));
      const Json* const slots = Of(seat, "powerupslots");
      for (int s = 0; s < kSlots; ++s) use.slots[s] = LenientInt(Element(slots, s));
      // The echo of this device's own use changes nothing here.
      if (use.team == TeamNumber(OnlineTable::Current()->MyTeam())) return;
      OnlinePowerUps::Current()->ApplyRemoteUse(use);
    } catch (const std::exception& failure) {
      Log::Warning("Exception in case 21 loop index {}: {}", i, Describe(failure));
    }
  }
}

// Reads all three values before applying any, so a throw from one of them leaves the power-ups
// untouched. Unlike in PowerUp, nothing is caught here and -1 is no valid type.
void MatchMessages::PowerUpGrant(const Json& message) {
  const int team = TeamNumber(TeamColour(LenientInt(Member(&message, "color")), "colour"));
  const int slot = InRange(LenientInt(Member(&message, "slotindex")), 0, kSlots - 1, "slot");
  const int type = InRange(LenientInt(Member(&message, "poweruptype")), 0, kLastPowerUp, "power-up");
  OnlinePowerUps::Current()->ApplyRemoteGrant(team, slot, type);
}

// The handlers get the seat's index in the message as well as the team number taken from its
// colour; the two need not be equal.
void MatchMessages::Chat(const Json& message) {
  const Json* const sender = Member(&message, "senderid");
  ForEachSeat(message, "Orsolt Exception in case 11 loop index ", [&](int i, const Json& seat) {
    if (!SameId(Of(seat, "playerid"), sender) || !MultiplayerManager::onChatMsgEvent.has_handlers()) return;
    const std::string line = TextOrEmpty(Of(seat, "chatmessage"));
    MultiplayerManager::onChatMsgEvent(i, line,
                                       TeamNumber(TeamColour(StrictInt(Of(seat, "color"), "color"), "colour")));
  });
}

// Goes from the sender's seat to the seat named by emojito, since the handlers want two team
// numbers and the message gives the receiver as an id. With no such receiver nothing is raised.
void MatchMessages::Emoji(const Json& message) {
  if (!MultiplayerManager::updateOnGift.has_handlers()) return;
  const Json* const sender = Member(&message, "senderid");
  ForEachSeat(message, "Orsolt Exception in case 20 loop index ", [&](int, const Json& seat) {
    if (!SameId(Of(seat, "playerid"), sender)) return;
    const Json* const receiver = SeatWithId(message, Of(seat, "emojito"));
    if (!receiver) return;
    Log::Debug("Orsolt gift tip");
    const int from = TeamNumber(TeamColour(StrictInt(Of(seat, "color"), "color"), "colour"));
    const int to = TeamNumber(TeamColour(StrictInt(Of(*receiver, "color"), "color"), "colour"));
    // Numbering starts at 1, so 0 is out of range and 16 is the last one accepted.
    const int emoji = InRange(StrictInt(Of(seat, "emoji"), "emoji"), 1, kEmojiCount, "emoji");
    MultiplayerManager::updateOnGift(from, to, emoji);
  });
}

// The winner's name, id, picture and colour are each the first element of a list in the room
// block, while the prize is a plain value there.
void MatchMessages::GameOver(const Json& message, const std::string& text) {
  Log::Debug("Orsolt Got Gameover tip");
  Log::Debug("Orsolt::: gameover {}", text);
  const Json* const room = Room(message);
  WinnerData winner;
  winner.Name = TextOrEmpty(Element(Member(room, "winnername"), 0));
  winner.WinnerId = TextOrEmpty(Element(Member(room, "winnerplayerid"), 0));
  // Needs WinnerId, so the id has to be read first.
  winner.WinnerPic = WebPicture(TextOrEmpty(Element(Member(room, "winnerpic"), 0)), winner.WinnerId);
  winner.WinnerColor = TeamNumber(TeamColour(LenientInt(Element(Member(room, "winnercolor"), 0)), "winner"));
  winner.WinnerPrize = LenientInt(Member(room, "winneramount"));
  const OnlineTable& board = *OnlineTable::Current();
  // Only the winning device counts the win, and only in an online match.
  if (board.Online() && TeamNumber(board.MyTeam()) == winner.WinnerColor) {
    PlayerData& player = GameManager::Instance()->playerdata;
    // Raised before the leaderboard update starts and before OnGameOverOnline, so the handlers of
    // that event already see the new total.
    player.TotalWinsOnline = player.TotalWinsOnline + 1;
    Log::Debug("Orsolt updating crownrun leaderboard {}", player.TotalWinsOnline.get());
    online_.Run(online_.CrownrunLeaderboardUpdate());
  }
  MultiplayerManager::OnGameOverOnline(winner);
}

}  // namespace kestrune
