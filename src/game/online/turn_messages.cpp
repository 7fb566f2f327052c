// The messages of a turn: the die that the server rolled, the tokens it offers, the token it moved with what that
// killed, the next turn with everything the board must agree on, and the whole match again.
#include "game/online/match_messages.h"
#include "game/online/message_seats.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/online_power_ups.h"
#include "game/online/online_table.h"

namespace kestrune {
namespace {

using namespace message_values;
using namespace message_seats;

constexpr int kFaces = 6;

struct TurnValues {
  int dice;
  int team;
  float wait;
};

// The die, the team on turn and the seconds of the turn. The die is 0 where the move is a thaw.
TurnValues ReadTurn(const Json& message, int lowest_face) {
  // The caller picks the lowest die: SelectToken passes 0 and so accepts a thaw, while Dice and
  // ChooseToken pass 1 and so put a 0 out of range.
  const Json* const room = Room(message);
  const int dice = InRange(StrictInt(Member(room, "dicenumber"), "dicenumber"), lowest_face, kFaces, "dice");
  const int team = TeamNumber(TeamColour(StrictInt(Member(room, "turnbycolor"), "turnbycolor"), "colour on turn"));
  const float wait = StrictDecimal(Member(room, "currentcountdown"), "currentcountdown");
  // Written as a negation so that NaN is refused as well, since NaN >= 0 is false. A wait of
  // exactly 0 passes.
  if (!(wait >= 0)) throw BadValue(fmt::format("a turn of {} s", wait));
  return {dice, team, wait};
}

}  // namespace

// Dropped whole when TurnSeat finds no seat. Otherwise everything is read before the board is
// written, so a bad value throws while the board still holds the old turn.
void MatchMessages::Dice(const Json& message) {
  if (!TurnSeat(message)) return;
  Log::Debug("Orsolt got dice number");
  const TurnValues turn = ReadTurn(message, 1);
  OnlineTable& board = *OnlineTable::Current();
  board.SetTurnValues(turn.dice, turn.team, turn.wait);
  if (turn.team == TeamNumber(board.MyTeam())) {
    board.StopDiceAniamtionAftxsec(turn.team);
  } else {
    board.DiceRollForOpponent(turn.team);
  }
}

// Works in three steps: the move, the kills and the thaw. A bad value in the move throws out of
// the method and ends all three, while a failure among the kills is caught and logged, so the thaw
// is still tried. Without a turn seat the kills are raised all the same.
void MatchMessages::SelectToken(const Json& message) {
  if (const Json* const seat = TurnSeat(message)) {
    Log::Debug("Orsolt got select token");
    const TurnValues turn = ReadTurn(message, 0);
    const int token = TokenIndex(StrictInt(Of(*seat, "selectedtoken"), "selectedtoken"), "selected token");
    OnlineTable& board = *OnlineTable::Current();
    board.SetTurnValues(turn.dice, turn.team, turn.wait);
    board.SetMovedToken(token);
    if (turn.dice != 0) board.FireOnTokenChooseOrSelect(false);
  }

  try {
    const Json* const room = Room(message);
    const int killer = StrictInt(Member(room, "cutKillerColor"), "cutKillerColor");
    const int killer_token = StrictInt(Member(room, "cutKillerToken"), "cutKillerToken");
    const Json* const colours = Member(room, "cutVictimColors");
    const Json* const tokens = Member(room, "cutVictimTokens");
    // The lists run side by side: entry j of the colours and entry j of the tokens make one
    // victim. Two victims raise the event twice with the same killer; if the second entry is bad,
    // the first has already been raised.
    for (int j = 0; j < Count(colours); ++j) {
      const int victim = StrictInt(Element(colours, j), "cutVictimColors");
      const int victim_token = StrictInt(Element(tokens, j), "cutVictimTokens");
      MultiplayerManager::onTokenCutEvent(TeamNumber(TeamColour(killer, "killer")), TokenIndex(killer_token, "killer"),
                                          TeamNumber(TeamColour(victim, "victim")), TokenIndex(victim_token, "victim"));
    }
  } catch (const std::exception& failure) {
    Log::Warning("Orsolt Exception in case 8 tokencut loop index : {}", Describe(failure));
  }

  // The server's ice is the truth: a token that it no longer holds frozen thaws as it moves.
  const Json* const seat = TurnSeat(message);
  if (!seat) return;
  const Colour colour = TeamColour(StrictInt(Of(*seat, "color"), "color"), "colour");
  const int token = TokenIndex(StrictInt(Of(*seat, "selectedtoken"), "selectedtoken"), "selected token");
  if (LenientBool(Element(Of(*seat, "tokenFrozen"), token))) return;
  OnlineTable::Current()->ThawIfFrozen(colour, token);
}

// The offers are checked before the board is written, so one bad entry leaves the old turn and
// offers in place. The event comes last, when its handlers can find the new offers; true marks a
// choice, where SelectToken raises it with false.
void MatchMessages::ChooseToken(const Json& message) {
  const Json* const seat = TurnSeat(message);
  if (!seat) return;
  Log::Debug("Orsolt got choose token");
  const TurnValues turn = ReadTurn(message, 1);
  std::array<int, kTokensPerColour> offered{};
  for (int k = 0; k < kTokensPerColour; ++k)
    offered[k] = InRange(StrictInt(Element(Of(*seat, "playertokenactive"), k), "playertokenactive"), 0, 1, "offer");
  OnlineTable& board = *OnlineTable::Current();
  board.SetTurnValues(turn.dice, turn.team, turn.wait);
  board.SetOfferedTokens(offered);
  board.FireOnTokenChooseOrSelect(true);
}

// Brings the board into line step by step: shields, the turn event, skips and thawed homes, then
// positions, slots and ice. The turn event stands outside the passes over the seats, so an
// exception from it leaves the method and the later passes do not run.
void MatchMessages::WhoseTurn(const Json& message, const std::string& text) {
  OnlineTable& board = *OnlineTable::Current();
  ForEachSeat(message, "Orsolt Exception in case 13 shield loop index ", [&](int, const Json& seat) {
    const Colour colour = TeamColour(LenientInt(Of(seat, "color")), "colour");
    const int rounds = LenientInt(Of(seat, "shieldcurrentcounter"));
    const float most = LenientDecimal(Of(seat, "shieldmaxturn"));
    const Json* const shields = Of(seat, "playergodmodetokenstatus");
    for (int k = 0; k < kTokensPerColour; ++k) {
      board.SyncShield(colour, k, rounds, most);
      // Where the seat has no list of flags, this is left out rather than taking each token as
      // unshielded.
      if (shields) board.SyncShielded(colour, k, LenientBool(Element(shields, k)));
    }
  });

  Log::Debug("Orsolt::: whoseturn {}", text);
  const Json* const room = Room(message);
  const bool twice = LenientBool(Member(room, "isdoubleturn"));
  if (twice) Log::Debug("Orsolt::: doubleturn");
  // The team and the time are read only for a listener, so with no handlers a bad value in them
  // cannot stop the passes below.
  if (MultiplayerManager::onWhoseTurnEvent.has_handlers()) {
    const int team = TeamNumber(TeamColour(StrictInt(Member(room, "turnbycolor"), "turnbycolor"), "colour on turn"));
    const float time = StrictDecimal(Member(room, "currentcountdown"), "currentcountdown");
    MultiplayerManager::onWhoseTurnEvent(team, time, twice);
  }

  ForEachSeat(message, "Orsolt Exception in case 13 skip/freeze loop index ", [&](int, const Json& seat) {
    const int skips = StrictInt(Of(seat, "skip"), "skip");
    if (skips >= 1) {
      const int team = TeamNumber(TeamColour(StrictInt(Of(seat, "color"), "color"), "colour"));
      MultiplayerManager::OnTurnSkipOnline(team, skips);
    }
    const Colour colour = TeamColour(StrictInt(Of(seat, "color"), "color"), "colour");
    // Works one way: a home frozen on the board but not on the server is thawed, while one frozen
    // only on the server is left alone here.
    if (board.HomeFrozen(colour) && !LenientBool(Of(seat, "isFreeze"))) board.ThawHome(colour);
  });

  ForEachSeat(message, "Orsolt Exception in case 13 token sync loop index ", [&](int, const Json& seat) {
    const Colour colour = TeamColour(StrictInt(Of(seat, "color"), "color"), "colour");
    // SyncPositions moves the tokens and also counts those at home, and that count becomes the
    // final state.
    board.SetFinalState(colour, SyncPositions(colour, seat));
    // A guard of its own, so that bad slots or ice do not undo the positions set above. If the
    // slots fail, this seat's ice is not synced either.
    try {
      const Json* const slots = Of(seat, "powerupslots");
      RemoteSlots types{};
      for (int s = 0; s < std::ssize(types); ++s) types[s] = LenientInt(Element(slots, s));
      OnlinePowerUps::Current()->SyncRemoteSlots(TeamNumber(colour), types);
      const Json* const ice = Of(seat, "tokenFrozen");
      for (int k = 0; k < kTokensPerColour; ++k) board.SyncIce(colour, k, LenientBool(Element(ice, k)));
    } catch (const std::exception& failure) {
      Log::Warning("Exception in case 13 powerup slot sync: {}", Describe(failure));
    }
  });
}

// Details and positions go in separate passes, so positions are synced even when nobody listens
// for the details. The count from SyncPositions is dropped here, so the final state is not set as
// it is in WhoseTurn.
void MatchMessages::GameUpdate(const Json& message) {
  ForEachSeat(message, "Orsolt Exception in case 15 update loop index ", [&](int, const Json& seat) {
    if (!MultiplayerManager::onUpdateGameStateEvent.has_handlers()) return;
    const int level = StrictInt(Of(seat, "level"), "level");
    const std::string name = ShownName(seat);
    const std::string picture = SeatPicture(seat);
    const int team = TeamNumber(TeamColour(StrictInt(Of(seat, "color"), "color"), "colour"));
    const std::string id = TextOrEmpty(Of(seat, "playerid"));
    const float turn_time = StrictDecimal(Member(Room(message), "maxturntime"), "maxturntime");
    MultiplayerManager::onUpdateGameStateEvent(level, name, picture, team, id, turn_time);
  });
  ForEachSeat(message, "Orsolt Exception in case 15 token sync loop index ", [&](int, const Json& seat) {
    SyncPositions(TeamColour(StrictInt(Of(seat, "color"), "color"), "colour"), seat);
  });
}

// Tokens are checked and moved one at a time: a bad place for token 2 throws with tokens 0 and 1
// already synced. Returns how many the server has at kHomeCount, moved just now or not, so two
// such places give 2.
int MatchMessages::SyncPositions(Colour colour, const Json& seat) {
  OnlineTable& board = *OnlineTable::Current();
  const Json* const places = Of(seat, "playertokenindex");
  int home = 0;
  for (int k = 0; k < kTokensPerColour; ++k) {
    const int place = Position(StrictInt(Element(places, k), "playertokenindex"), "position");
    // The base and the start square differ here, which a bare count would not tell apart.
    if (board.WirePosition(colour, k) != place) board.UpdateTokensPositionOnline(ColourIndex(colour), k, place);
    if (place == kHomeCount) ++home;
  }
  return home;
}

}  // namespace kestrune
