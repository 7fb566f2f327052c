// Reads each message of the game server and hands it to the handler of its kind. Every kind, and every seat inside
// the kinds that walk the seats, is fenced: a value that cannot be read, or that is out of range, costs a log line
// and the rest of that kind or seat, never the next message.
#pragma once

#include <string>
#include <string_view>

#include "game/online/message_values.h"
#include "rules/colour.h"
#include "services/misc.h"

namespace kestrune {

class MultiplayerManager;
class RoomMembership;

class MatchMessages {
 public:
  using Json = message_values::Json;

  MatchMessages(MultiplayerManager& online, RoomMembership& room) : online_(online), room_(room) {}

  // One message, as the room client delivered it.
  void Receive(const Bytes& data);

 private:
  void Dispatch(int tip, const Json& message, const std::string& text);

  // The lobby and the room.
  void AddPlayer(const Json& message);
  void RemovePlayer(const Json& message);
  void PickedColours(const Json& message);
  void WishedColours(const Json& message);
  void RoomBlock(const Json& message);
  void Kick(const Json& message);

  // The turn and the board.
  void Dice(const Json& message);
  void SelectToken(const Json& message);
  void ChooseToken(const Json& message);
  void WhoseTurn(const Json& message, const std::string& text);
  void GameUpdate(const Json& message);
  // Moves every token of the seat that stands elsewhere than the server says; gives how many are home.
  static int SyncPositions(Colour colour, const Json& seat);

  // Power-ups, chat, emoji and the end.
  void PowerUp(const Json& message);
  void PowerUpGrant(const Json& message);
  void Chat(const Json& message);
  void Emoji(const Json& message);
  void GameOver(const Json& message, const std::string& text);

  MultiplayerManager& online_;
  RoomMembership& room_;
};

}  // namespace kestrune
