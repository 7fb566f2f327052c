// The game server's side of an online Ludo match: it seats the players of a random match or a private room, closes the
// room, and then decides the whole match. It reads what each device sends as coming from that device's seat alone,
// and drops whatever the rules do not allow at that moment, changing nothing.
#pragma once

#include <map>
#include <memory>

#include "server/referee/lobby.h"
#include "server/referee/turn_flow.h"
#include "server/rooms/referee.h"

namespace kestrune::server {

class LudoReferee final : public Referee {
 public:
  // The longest chat line, in characters, and the emojis that can be thrown.
  static constexpr std::size_t kMostChatCharacters = 100;
  static constexpr int kEmojiCount = 16;
  // Each seat's chat lines, gifts and colour picks go to every device of the room, so a seat may send them only this
  // often: the device's own cool-downs, and a pause that a finger never beats. The rest are dropped.
  static constexpr double kChatEvery = 2, kGiftEvery = 5, kColourPickEvery = 0.25;

  LudoReferee(Room& room, Hub& hub, FeeLedger& ledger, EarnedPoints& earned, bool priced, int fee);

  void OnJoined(UserId user) override;
  void OnLeft(UserId user) override;
  void OnMessage(UserId user, std::string_view text) override;
  double Tick() override;
  std::string_view Vocabulary() const override;

  const MatchState& state() const { return table_.state; }

 private:
  void Chat(UserId user, const std::string& text);
  void Gift(UserId user, int emoji, const std::string& to);
  bool InMatch() const;
  // Whether the seat may send one more of a kind that is only so often, and if so counts it.
  bool Allowed(UserId user, std::map<UserId, double>& last, double every);

  Table table_;
  Lobby lobby_{table_};
  TurnFlow turns_{table_};
  std::map<UserId, double> last_chat_, last_gift_, last_colour_;
};

// Gives a referee to the Ludo rooms: private rooms, and random ones at the entry fee that the data endpoint gives
// the devices. It refuses a random room at any other fee, and one for more than four. Making it refunds the fees
// of the matches that the last run of the server left unfinished.
// The referees count what the players earn online in `earned`.
RefereeMaker MakeLudoReferees(Hub& hub, std::shared_ptr<EarnedPoints> earned);

}  // namespace kestrune::server
