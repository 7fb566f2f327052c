#include "server/referee/message_writer.h"

#include "wire/envelope.h"
#include "wire/match.h"

namespace kestrune::server {

using wire::Json;
using wire::match::ToDevice;

// What a message adds to the state it reports.
struct MessageWriter::Extras {
  std::string sender;  // The top-level "senderid", if any.
  const Seat* actor = nullptr;
  Json actor_members = Json::object();  // Laid over the actor's seat.
  Json room_members = Json::object();   // Laid over "gameroom".
  Json top_members = Json::object();    // After "tip", for a message that carries its values there.
  int countdown = kTurnSeconds;
};

namespace {

// Adds the members of an object in order. Every message is written from scratch, and this costs far less than a list
// of pairs, each of which is first made into an array of its own.
class Members {
 public:
  // An object's members sit in a vector, whose growing would copy every key, since keys are constant.
  explicit Members(std::size_t most) : members_(object_.get_ref<Json::object_t&>()) { members_.reserve(most); }
  template <class Value>
  Members& Add(const char* key, Value&& value) {
    members_.emplace_back(key, std::forward<Value>(value));
    return *this;
  }
  Json Take() { return std::move(object_); }

 private:
  Json object_ = Json::object();
  Json::object_t& members_;
};

constexpr std::size_t kSeatMembers = 23, kRoomMembers = 10;

Json Array(std::size_t size) {
  Json array = Json::array();
  array.get_ref<Json::array_t&>().reserve(size);
  return array;
}

Json SeatOf(const MatchState& state, const Seat& seat) {
  Json positions = Array(kTokensPerColour), frozen = Array(kTokensPerColour), shielded = Array(kTokensPerColour),
       active = Array(kTokensPerColour);
  for (int token = 0; token < kTokensPerColour; ++token) {
    const Piece* piece = seat.colour ? &state.piece(*seat.colour, token) : nullptr;
    positions.push_back(piece ? WirePosition(*piece) : wire::match::kInBase);
    frozen.push_back(piece && piece->frozen);
    shielded.push_back(piece && piece->shielded);
    active.push_back(
        seat.colour && seat.colour == state.turn && state.phase == Phase::kChoose && state.movable.at(token) ? 1 : 0);
  }
  Json slots = Array(seat.slots.size());
  for (const int slot : seat.slots) slots.push_back(slot);
  return Members(kSeatMembers)
      .Add("playerid", seat.id)
      .Add("name", seat.name)
      .Add("profileicon", seat.picture)
      .Add("level", seat.level)
      .Add("color", seat.colour ? TeamNumber(*seat.colour) : 0)
      .Add("isowner", seat.owner)
      .Add("isbot", seat.bot)
      .Add("skip", seat.skips)
      .Add("isFreeze", seat.home_frozen)
      .Add("shieldcurrentcounter", seat.shield_rounds)
      .Add("shieldmaxturn", kShieldTurns)
      .Add("playertokenindex", std::move(positions))
      .Add("powerupslots", std::move(slots))
      .Add("tokenFrozen", std::move(frozen))
      .Add("playergodmodetokenstatus", std::move(shielded))
      .Add("playertokenactive", std::move(active))
      .Add("selectedtoken", -1)
      .Add("current_powerup_index", kNoPowerUp)
      .Add("current_oppo_teamid", 0)
      .Add("current_oppo_tokenid", -1)
      .Add("chatmessage", "")
      .Add("emoji", 0)
      .Add("emojito", "")
      .Take();
}

}  // namespace

std::string MessageWriter::Write(int tip, const Extras& extras) const {
  const Seat* on_turn = state_.turn ? state_.SeatOf(*state_.turn) : nullptr;
  Json message{{"tip", tip}};
  message.update(extras.top_members);
  if (!extras.sender.empty()) message["senderid"] = extras.sender;

  Json seats = Array(state_.seats.size());
  for (const Seat& seat : state_.seats) {
    if (!seat.present) continue;
    Json members = SeatOf(state_, seat);
    if (&seat == extras.actor) members.update(extras.actor_members);
    seats.push_back(std::move(members));
  }
  message["playerdata"] = std::move(seats);

  Json room = Members(kRoomMembers + extras.room_members.size())
                  .Add("whoseturn", on_turn ? on_turn->id : "")
                  .Add("turnbycolor", state_.turn ? TeamNumber(*state_.turn) : 0)
                  .Add("dicenumber", state_.dice)
                  .Add("currentcountdown", extras.countdown)
                  .Add("isdoubleturn", state_.double_turn)
                  .Add("maxturntime", kTurnSeconds)
                  .Add("cutKillerColor", 0)
                  .Add("cutKillerToken", -1)
                  .Add("cutVictimColors", Json::array())
                  .Add("cutVictimTokens", Json::array())
                  .Take();
  room.update(extras.room_members);
  message["gameroom"] = std::move(room);
  return message.dump();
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

std::string MessageWriter::SelectToken(const MoveResult& move) const {
  Json colours = Json::array(), tokens = Json::array();
  for (const auto& [colour, token] : move.victims) {
    colours.push_back(TeamNumber(colour));
    tokens.push_back(token);
  }
  return Write(static_cast<int>(ToDevice::kSelectToken),
               {.actor = state_.SeatOf(move.colour),
                .actor_members = {{"selectedtoken", move.token}},
                .room_members = {{"dicenumber", move.thawed ? 0 : state_.dice},
                                 {"cutKillerColor", TeamNumber(move.colour)},
                                 {"cutKillerToken", move.token},
                                 {"cutVictimColors", colours},
                                 {"cutVictimTokens", tokens}}});
}

std::string MessageWriter::PowerUpGrant(const Grant& grant) const {
  return Write(static_cast<int>(ToDevice::kPowerUpGrant),
               {.top_members = {{"color", TeamNumber(grant.colour)},
                                {"slotindex", grant.slot},
                                {"poweruptype", static_cast<int>(grant.type)}}});
}

std::string MessageWriter::PowerUp(const Seat& user, const PowerUpUse& use) const {
  return Write(static_cast<int>(ToDevice::kPowerUp), {.sender = user.id,
                                                      .actor = &user,
                                                      .actor_members = {{"current_powerup_index", use.type},
                                                                        {"current_oppo_teamid", use.target_team},
                                                                        {"current_oppo_tokenid", use.target_token}}});
}

std::string MessageWriter::Chat(const Seat& sender, const std::string& text) const {
  return Write(static_cast<int>(ToDevice::kChat),
               {.sender = sender.id, .actor = &sender, .actor_members = {{"chatmessage", text}}});
}

std::string MessageWriter::Gift(const Seat& sender, int emoji, const std::string& to) const {
  return Write(static_cast<int>(ToDevice::kEmoji),
               {.sender = sender.id, .actor = &sender, .actor_members = {{"emoji", emoji}, {"emojito", to}}});
}

std::string MessageWriter::Kick(const Seat& kicked) const {
  return Write(static_cast<int>(ToDevice::kKick), {.sender = kicked.id});
}

std::string MessageWriter::GameOver(std::int64_t prize) const {
  const Seat* winner = state_.winner ? state_.SeatOf(*state_.winner) : nullptr;
  const auto one = [&](const Json& value) { return winner ? Json::array({value}) : Json::array(); };
  return Write(static_cast<int>(ToDevice::kGameOver),
               {.room_members = {{"winnername", one(winner ? winner->name : "")},
                                 {"winnerpic", one(winner ? winner->picture : "")},
                                 {"winnerplayerid", one(winner ? winner->id : "")},
                                 {"winnercolor", one(winner ? TeamNumber(*state_.winner) : 0)},
                                 {"winneramount", prize}}});
}

}  // namespace kestrune::server
