/*
 * Turns the match state into the JSON texts for the devices. The public methods differ in their
 * "tip" and in a few extras, and Write does the rest: it puts down the tip and any top-level
 * members, then the seats still present, then the room. Extras are laid over the usual members, so
 * a value that belongs to one event replaces its neutral default in that message alone. Nothing
 * here changes the state, so the referee must have updated it before asking for a message.
 */
#include "server/referee/message_writer.h"

#include "wire/json_writer.h"
#include "wire/match.h"

namespace kestrune::server {

using wire::Json;
using wire::match::ToDevice;

// What a message adds to the state it reports.
struct MessageWriter::Extras {
  std::string sender;  // The top-level "senderid", if any.
  const Seat* actor = nullptr;
  // Null where there are none, which costs nothing to make.
  Json actor_members;  // Laid over the actor's seat.
  Json room_members;   // Laid over "gameroom".
  Json top_members;    // After "tip", for a message that carries its values there.
  // Only AddPlayer gives its own value; the other messages report a full half-turn.
  int countdown = kTurnSeconds;
};

namespace {

// The largest message, four seats and the room, is a little over two kilobytes.
constexpr std::size_t kMessageBytes = 2560;

// An empty list, written as it stands rather than made and written as a Json value.
struct NoList {};
// Passed to Add as a value, its type selects the Put below that writes the brackets.
constexpr NoList kNoList;

// Writes an object's usual members, any of which `over` may replace with its own value, and then those members of
// `over` that are not among them.
class Overlaid {
 public:
  // `over` is an object, or null for none.
  Overlaid(wire::JsonWriter& out, const Json& over) : out_(out), over_(over) { out_.OpenObject(); }

  // A replaced member keeps its usual place in the object: with {"selectedtoken": 2} laid over,
  // the 2 is written where the -1 would have stood.
  template <class Value>
  Overlaid& Add(const char* key, const Value& value) {
    // Looking a key up makes a string of it, and most messages replace nothing.
    if (over_.empty()) {
      Put(key, value);
      return *this;
    }
    const auto replaced = over_.find(key);
    if (replaced == over_.end()) {
      Put(key, value);
    } else {
      out_.Member(key, *replaced);
      // Only a view of the key is kept, so keys must outlive this object; the callers pass
      // literals.
      replaced_.push_back(key);
    }
    return *this;
  }

  // Must be called last, since the destructor does not close the object. SelectToken's five room
  // members all replace usual ones, so the sizes match and the search is skipped; GameOver's five
  // replace none and are all written here. A null `over` has size 0 and adds nothing.
  void Close() {
    if (replaced_.size() < over_.size()) {
      for (const auto& [key, value] : over_.items()) {
        if (std::ranges::find(replaced_, key) == replaced_.end()) out_.Member(key, value);
      }
    }
    out_.CloseObject();
  }

 private:
  template <class Value>
  void Put(const char* key, const Value& value) {
    out_.Member(key, value);
  }
  // For a NoList both overloads fit equally well, and the one that is not a template wins.
  void Put(const char* key, NoList) { out_.Key(key).OpenArray().CloseArray(); }

  wire::JsonWriter& out_;
  // A reference, so the Json laid over has to live until Close.
  const Json& over_;
  std::vector<std::string_view> replaced_;  // Empty, and so never allocated, for most messages.
};

template <class Flag>
void Tokens(wire::JsonWriter& out, const char* key, Flag flag) {
  out.Key(key).OpenArray();
  for (int token = 0; token < kTokensPerColour; ++token) out.Value(flag(token));
  out.CloseArray();
}

// A seat that has not picked a colour has no pieces to look up: it is written with team 0, its
// tokens in base and neither frozen nor shielded.
void WriteSeat(wire::JsonWriter& out, const MatchState& state, const Seat& seat, const Json& over) {
  const auto piece = [&](int token) { return seat.colour ? &state.piece(*seat.colour, token) : nullptr; };
  Overlaid members(out, over);
  members.Add("playerid", seat.id)
      .Add("name", seat.name)
      .Add("profileicon", seat.picture)
      .Add("level", seat.level)
      .Add("color", seat.colour ? TeamNumber(*seat.colour) : 0)
      .Add("isowner", seat.owner)
      .Add("isbot", seat.bot)
      .Add("skip", seat.skips)
      .Add("isFreeze", seat.home_frozen)
      .Add("shieldcurrentcounter", seat.shield_rounds)
      .Add("shieldmaxturn", kShieldTurns);
  // The token lists and slots go straight to `out`, past the overlay. A key of theirs in `over`
  // would not replace them but be written a second time by Close.
  Tokens(out, "playertokenindex", [&](int token) { return piece(token) ? WirePosition(*piece(token)) : wire::match::kInBase; });
  out.Key("powerupslots").OpenArray();
  for (const int slot : seat.slots) out.Value(slot);
  out.CloseArray();
  Tokens(out, "tokenFrozen", [&](int token) { return piece(token) && piece(token)->frozen; });
  Tokens(out, "playergodmodetokenstatus", [&](int token) { return piece(token) && piece(token)->shielded; });
  // The first test matters because two empty optionals compare equal: without it, a seat with no
  // colour would match a match with no turn.
  const bool choosing = seat.colour && seat.colour == state.turn && state.phase == Phase::kChoose;
  // Gives 1 or 0 where the two lists above give booleans. `movable` is consulted only while the
  // colour on turn is choosing, so what it holds at other times never reaches a device.
  Tokens(out, "playertokenactive", [&](int token) { return choosing && state.movable.at(token) ? 1 : 0; });
  members.Add("selectedtoken", -1)
      .Add("current_powerup_index", kNoPowerUp)
      .Add("current_oppo_teamid", 0)
      .Add("current_oppo_tokenid", -1)
      .Add("chatmessage", "")
      .Add("emoji", 0)
      .Add("emojito", "")
      .Close();
}

}  // namespace

// With nobody on turn, "whoseturn" is empty and "turnbycolor" is 0.
std::string MessageWriter::Write(int tip, const Extras& extras) const {
  const Seat* on_turn = state_.turn ? state_.SeatOf(*state_.turn) : nullptr;
  wire::JsonWriter out(kMessageBytes);
  out.OpenObject().Member("tip", tip);
  for (const auto& [key, value] : extras.top_members.items()) out.Member(key, value);
  if (!extras.sender.empty()) out.Member("senderid", extras.sender);

  out.Key("playerdata").OpenArray();
  // Made outside the loop because WriteSeat keeps a reference to it; both arms of the choice below
  // are existing values, so no Json is copied per seat.
  const Json none;
  for (const Seat& seat : state_.seats) {
    // The actor is recognised by address, so it must be the seat inside `state_.seats`, not a
    // copy: a copy would lose its extras without an error. An actor no longer present is not
    // written either.
    if (seat.present) WriteSeat(out, state_, seat, &seat == extras.actor ? extras.actor_members : none);
  }
  out.CloseArray();

  out.Key("gameroom");
  Overlaid(out, extras.room_members)
      .Add("whoseturn", on_turn ? on_turn->id : "")
      .Add("turnbycolor", state_.turn ? TeamNumber(*state_.turn) : 0)
      .Add("dicenumber", state_.dice)
      .Add("currentcountdown", extras.countdown)
      .Add("isdoubleturn", state_.double_turn)
      .Add("maxturntime", kTurnSeconds)
      .Add("cutKillerColor", 0)
      .Add("cutKillerToken", -1)
      .Add("cutVictimColors", kNoList)
      .Add("cutVictimTokens", kNoList)
      .Close();
  out.CloseObject();
  return out.Take();
}

std::string MessageWriter::AddPlayer(int seconds_left) const {
  return Write(static_cast<int>(ToDevice::kAddPlayer), {.countdown = seconds_left});
}

std::string MessageWriter::RemovePlayer() const { return Write(static_cast<int>(ToDevice::kRemovePlayer), {}); }

std::string MessageWriter::Colours() const { return Write(static_cast<int>(ToDevice::kColour), {}); }

std::string MessageWriter::MatchmakingStop() const { return Write(static_cast<int>(ToDevice::kMatchmakingStop), {}); }

std::string MessageWriter::RoomBlock() const { return Write(static_cast<int>(ToDevice::kRoomBlock), {}); }

std::string MessageWriter::GameUpdate() const { return Write(static_cast<int>(ToDevice::kGameUpdate), {}); }

std::string MessageWriter::WhoseTurn() const { return Write(static_cast<int>(ToDevice::kWhoseTurn), {}); }

std::string MessageWriter::Dice() const { return Write(static_cast<int>(ToDevice::kDice), {}); }

std::string MessageWriter::ChooseToken() const { return Write(static_cast<int>(ToDevice::kChooseToken), {}); }

// The two victim lists run in parallel: entry i of the colours and entry i of the tokens name the
// same captured piece. With no victims both are empty.
std::string MessageWriter::SelectToken(const MoveResult& move) const {
  Json colours = Json::array(), tokens = Json::array();
  for (const auto& [colour, token] : move.victims) {
    colours.push_back(TeamNumber(colour));
    tokens.push_back(token);
  }
  // For a move that thawed a token, the die is reported as 0 instead of the number in the state.
  return Write(static_cast<int>(ToDevice::kSelectToken),
               {.actor = state_.SeatOf(move.colour),
                .actor_members = {{"selectedtoken", move.token}},
                .room_members = {{"dicenumber", move.thawed ? 0 : state_.dice},
                                 {"cutKillerColor", TeamNumber(move.colour)},
                                 {"cutKillerToken", move.token},
                                 {"cutVictimColors", colours},
                                 {"cutVictimTokens", tokens}}});
}

// The grant travels beside the "tip", not in a seat, so there is no actor.
std::string MessageWriter::PowerUpGrant(const Grant& grant) const {
  return Write(static_cast<int>(ToDevice::kPowerUpGrant),
               {.top_members = {{"color", TeamNumber(grant.colour)},
                                {"slotindex", grant.slot},
                                {"poweruptype", static_cast<int>(grant.type)}}});
}

// `user` must be a seat of the state, as it is also the actor. "current_powerup_index" carries the
// power-up's type, not the slot it came from.
std::string MessageWriter::PowerUp(const Seat& user, const PowerUpUse& use) const {
  return Write(static_cast<int>(ToDevice::kPowerUp), {.sender = user.id,
                                                      .actor = &user,
                                                      .actor_members = {{"current_powerup_index", use.type},
                                                                        {"current_oppo_teamid", use.target_team},
                                                                        {"current_oppo_tokenid", use.target_token}}});
}

// The text appears only in the sender's own seat; the others keep their empty "chatmessage".
std::string MessageWriter::Chat(const Seat& sender, const std::string& text) const {
  return Write(static_cast<int>(ToDevice::kChat),
               {.sender = sender.id, .actor = &sender, .actor_members = {{"chatmessage", text}}});
}

std::string MessageWriter::Gift(const Seat& sender, int emoji, const std::string& to) const {
  return Write(static_cast<int>(ToDevice::kEmoji),
               {.sender = sender.id, .actor = &sender, .actor_members = {{"emoji", emoji}, {"emojito", to}}});
}

// Names the seat by its id alone, so it works even when the seat is already marked absent and thus
// missing from "playerdata".
std::string MessageWriter::Kick(const Seat& kicked) const {
  return Write(static_cast<int>(ToDevice::kKick), {.sender = kicked.id});
}

std::string MessageWriter::GameOver(std::int64_t prize) const {
  const Seat* winner = state_.winner ? state_.SeatOf(*state_.winner) : nullptr;
  // Wraps a value in a list of one, or gives an empty list when nobody won. The arguments are
  // worked out before this runs, so each of them has to guard against a null winner itself.
  const auto one = [&](const Json& value) { return winner ? Json::array({value}) : Json::array(); };
  return Write(static_cast<int>(ToDevice::kGameOver),
               {.room_members = {{"winnername", one(winner ? winner->name : "")},
                                 {"winnerpic", one(winner ? winner->picture : "")},
                                 {"winnerplayerid", one(winner ? winner->id : "")},
                                 {"winnercolor", one(winner ? TeamNumber(*state_.winner) : 0)},
                                 {"winneramount", prize}}});
}

}  // namespace kestrune::server
