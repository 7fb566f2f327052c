/*
 * Turns the server's JSON for one match into an object with getters. Everything is read in the
 * constructor and not changed afterwards, so a later state of the match needs a new object.
 * Participants are wrapped at the same time and then looked up by id.
 */
#include "sdk/turns/match_object.h"

#include "sdk/rooms/participant_object.h"
#include "wire/rooms.h"

namespace kestrune::sdk {
namespace {

class Match final : public bridge::Bound<Match> {
 public:
  static constexpr std::string_view kClassName = "TurnBasedMatch";
  static void Bind(bridge::MethodTable<Match>& methods) {
    methods.Add("getMatchId", &Match::id_)
        .Add("getVariant", &Match::variant_)
        .Add("getVersion", &Match::version_)
        .Add("getStatus", &Match::state_)
        .Add("getTurnStatus", &Match::turn_)
        .Add("getAvailableAutoMatchSlots", &Match::open_seats_)
        .Add("canRematch", &Match::can_rematch_)
        .Add("getPendingParticipantId", &Match::pending_)
        .Add("getData", &Match::data_)
        .Add("getParticipantIds", &Match::ParticipantIds)
        .Add("getParticipantId", &Match::ParticipantId)
        .Add("getParticipant", &Match::Participant);
  }

  explicit Match(const Json& match)
      : id_(wire::Text(match, "id")),
        variant_(wire::Whole(match, "variant")),
        version_(wire::Whole(match, "version")),
        state_(wire::Whole(match, "state")),
        turn_(wire::Whole(match, "turn")),
        open_seats_(wire::Whole(match, "open")),
        can_rematch_(wire::Flag(match, "can_rematch")) {
    // These two may be missing from the JSON. They then stay unset, which keeps "no data" apart
    // from data of zero length.
    if (match.contains("pending")) pending_ = wire::Text(match, "pending");
    if (match.contains("data")) data_ = wire::Bytes(match, "data");
    for (const Json& participant : match.at("participants")) {
      // Keyed by id, so a repeated id would leave only the last participant.
      participants_[wire::Text(participant, "id")] = ParticipantObject(participant);
    }
  }

 private:
  Value ParticipantIds() const {
    std::vector<Value> ids;
    // The ids come in the map's sorted order, not in the order in which the server listed them.
    for (const auto& [id, participant] : participants_) ids.emplace_back(id);
    return List(std::move(ids));
  }

  Value ParticipantId(const std::string& player_id) const {
    // A participant's id is derived from the match and the player together, so the same player is
    // looked up under this match's own id. A player who is not in the match gives null.
    const std::string id = wire::ParticipantId(id_, player_id);
    return participants_.contains(id) ? Value(id) : Value();
  }

  Value Participant(const std::string& id) const { return participants_.contains(id) ? participants_.at(id) : Value(); }

  std::string id_;
  std::int64_t variant_, version_, state_, turn_, open_seats_;
  bool can_rematch_;
  std::optional<std::string> pending_;
  std::optional<bridge::Bytes> data_;
  std::map<std::string, Value> participants_;
};

}  // namespace

Value MatchObject(const Json& match) { return std::make_shared<Match>(match); }

}  // namespace kestrune::sdk
