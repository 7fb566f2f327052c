// What this device knows of the room that it is in: its own id there, the players that the lobby's block seated and
// how many the lobby showed, whether the game server has put this player out, whether the link to the room is up,
// and what the menu's lobby chose: a match among friends, and this device's colour. The rooms, the game server's
// messages, the menu and the match change it only through these methods.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/records/room_records.h"

namespace kestrune {

class RoomMembership {
 public:
  const std::string& myPartId() const { return myPartId_; }
  const std::vector<ParticipantDetails>& playerdetailsroomblock() const { return players_; }
  const int& totalPlayers() const { return totalPlayers_; }
  const bool& kickedfromroom() const { return kicked_; }
  const bool& netStatus() const { return netStatus_; }
  const bool& isFriendMatch() const { return isFriendMatch_; }
  const int& selectedColor() const { return selectedColor_; }

  // Nothing of the last room carries over into this one, and the link to it is up.
  void Joined(std::string my_part_id);
  void ForgetPlayers() { players_.clear(); }
  void SeatPlayer(ParticipantDetails player) { players_.push_back(std::move(player)); }
  // The player of that id, who is no longer seated; none when nobody had it.
  std::optional<ParticipantDetails> RemovePlayer(const std::string& player_id);
  void ShowedPlayers(int count) { totalPlayers_ = count; }

  void ForgetKick() { kicked_ = false; }
  // False when the player had been put out already.
  bool Kick() { return !std::exchange(kicked_, true); }

  void LinkChanged(bool up) { netStatus_ = up; }

  void MarkFriendMatch(bool friends) { isFriendMatch_ = friends; }
  // The colour that the room gave this device, as the lobby numbers it.
  void SeatedAs(int colour) { selectedColor_ = colour; }

 private:
  std::string myPartId_;
  std::vector<ParticipantDetails> players_;
  int totalPlayers_ = 0;
  bool kicked_ = false;
  bool netStatus_ = false;
  bool isFriendMatch_ = false;
  int selectedColor_ = 0;
};

}  // namespace kestrune
