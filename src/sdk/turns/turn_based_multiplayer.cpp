/*
 * Offers turn-based matches to the game by translating each call into a request on the link.
 * Almost all of it funnels into AskFor, which returns a pending result at once and fills it when
 * the answer comes; AskForMatch is the form for requests whose answer holds one match.
 * Configurations and participants' results are built by the game as bridge objects first, and are
 * unpacked here when a request is made.
 */
#include "sdk/turns/turn_based_multiplayer.h"

#include <algorithm>

#include "sdk/rooms/room_config.h"
#include "sdk/turns/match_object.h"
#include "wire/turns.h"

namespace kestrune::sdk {
namespace {

using bridge::Bytes;
using bridge::Proxy;
using Criteria = std::optional<std::shared_ptr<AutoMatchCriteria>>;
using Id = const std::string&;
using MaybeId = const std::optional<std::string>&;
using wire::TurnState;

// Added to the server's status in a failure. The game takes 3 and 5 from this service for kinds of success.
constexpr int kFailureBase = 100;

// Carries one participant's result from the game's constructor call to Finish, which reads the
// fields directly. The game has no methods to call on it, hence the empty table.
struct ParticipantResult final : bridge::Bound<ParticipantResult> {
  static constexpr std::string_view kClassName = "ParticipantResult";
  static void Bind(bridge::MethodTable<ParticipantResult>&) {}

  explicit ParticipantResult(Json fields) : fields(std::move(fields)) {}

  Json fields;
};

// It is its own builder: "build" gives a copy.
struct MatchConfig final : bridge::Bound<MatchConfig> {
  static constexpr std::string_view kClassName = "TurnBasedMatchConfig";
  static void Bind(bridge::MethodTable<MatchConfig>& methods) {
    // Setting criteria on the builder after this does not change the built configuration, which
    // has its own pointer. The criteria object itself is shared by both.
    methods.Add("build", [](MatchConfig& config) { return std::make_shared<MatchConfig>(config); });
    methods.Add("setAutoMatchCriteria", [](MatchConfig& config, Criteria criteria) {
      config.criteria = std::move(criteria);
      // Returns the same object, so that the game can chain its calls.
      return config.self();
    });
  }

  Criteria criteria;
};

// The result's `getter` gives what `read` makes of a good answer, and null after a failure.
Value AskFor(std::string op, Json body, std::string getter, std::function<Value(const Json&)> read) {
  const auto pending = std::make_shared<PendingResult>();
  auto answered = [pending, getter = std::move(getter), read = std::move(read)](const Answer& answer) {
    // A failure with status 5 reaches the game as 105, so it is not mistaken for the success that
    // 5 means here. A good answer is always 0.
    const auto result = Result(answer.ok() ? 0 : kFailureBase + static_cast<int>(answer.status), answer.message);
    // The body is read once, here, and only if the answer is good. Repeated calls of the getter
    // give that same value, and the getter exists after a failure too.
    result->On(getter, [value = answer.ok() ? read(answer.body) : Value()] { return value; });
    pending->Resolve(result);
  };
  TheLink().Request(std::move(op), std::move(body), std::move(answered));
  return pending;
}

Value AskForMatch(std::string op, Json body) {
  return AskFor(std::move(op), std::move(body), "getMatch",
                [](const Json& answer) { return MatchObject(answer.at("match")); });
}

Value Create(const bridge::Texts& invitees, std::uint32_t variant, const Criteria& criteria) {
  // Without criteria, all three numbers are sent as 0; the request always has the same fields.
  const AutoMatchCriteria wanted = criteria ? **criteria : AutoMatchCriteria(0, 0, 0);
  return AskForMatch("turn.create", {{"invitees", invitees},
                                     {"variant", variant},
                                     {"least", wanted.min},
                                     {"most", wanted.max},
                                     {"mask", wanted.mask}});
}

Value PassTurn(std::string op, Json body, MaybeId next) {
  // With no next participant the field is left out altogether, not sent as null.
  if (next) body["next"] = *next;
  return AskForMatch(std::move(op), std::move(body));
}

Value Finish(const Value&, Id match, const Bytes& data, const Value& results) {
  Json listed = Json::array();
  // The list belongs to the game, so it is read through its own "size" and "get", as with the
  // ArrayList from the runtime. The order is kept, and an empty list sends an empty array.
  for (int i = 0; i < results.Call<int>("size"); ++i) {
    listed.push_back(results.Call<std::shared_ptr<ParticipantResult>>("get", i)->fields);
  }
  return AskForMatch("turn.finish", {{"match", match}, {"data", wire::ToBase64(data)}, {"results", listed}});
}

// One list for each turn state, empty unless the state is among those wanted.
Value SortMatches(const Json& matches, const Bytes& wanted) {
  constexpr std::pair<TurnState, const char*> kLists[] = {{TurnState::kInvited, "getInvitations"},
                                                          {TurnState::kMine, "getMyTurnMatches"},
                                                          {TurnState::kTheirs, "getTheirTurnMatches"},
                                                          {TurnState::kOver, "getCompletedMatches"}};
  const auto response = std::make_shared<Proxy>("LoadMatchesResponse");
  for (const auto& [state, getter] : kLists) {
    const int code = static_cast<int>(state);
    std::vector<Value> listed;
    for (const Json& match : matches) {
      // The wanted bytes are turn state codes. If they hold only the code of kMine,
      // getMyTurnMatches is filled and the other three getters give empty lists. A code given
      // twice does not list a match twice, and a match whose state is not in the table appears
      // nowhere.
      if (match.at("turn") == code && std::ranges::count(wanted, code) > 0) listed.push_back(MatchObject(match));
    }
    response->On(getter, [list = List(std::move(listed))] { return list; });
  }
  return response;
}

Value LoadMatches(const Value&, const Bytes& wanted) {
  // The request does not say which states are wanted; the answer is sorted here. The bytes are
  // captured by copy because the answer comes after this call has returned.
  return AskFor("turn.matches", Json::object(), "getMatches",
                [=](const Json& answer) { return SortMatches(answer.at("matches"), wanted); });
}

Value MakeService() {
  const auto service = std::make_shared<Proxy>("TurnBasedMultiplayer");
  constexpr std::pair<const char*, const char*> kByIdAlone[] = {
      {"acceptInvitation", "turn.accept"}, {"declineInvitation", "turn.decline"}, {"finishMatch", "turn.acknowledge"},
      {"leaveMatch", "turn.leave"},        {"cancelMatch", "turn.cancel"},        {"rematch", "turn.rematch"}};
  for (const auto& [method, op] : kByIdAlone) {
    // The op is copied into each handler, as the loop's variable is gone by the time the game
    // calls.
    service->On(method, [op = op](const Value&, Id match) { return AskForMatch(op, {{"match", match}}); });
  }
  // This way of creating a match names no opponents and uses variant 0; the "create" of TbmpUtils
  // below passes both.
  service->On("createMatch",
              [](const Value&, const std::shared_ptr<MatchConfig>& config) { return Create({}, 0, config->criteria); });
  service->On("takeTurn", [](const Value&, Id match, const Bytes& data, MaybeId next) {
    return PassTurn("turn.take", {{"match", match}, {"data", wire::ToBase64(data)}}, next);
  });
  service->On("leaveMatchDuringTurn", [](const Value&, Id match, MaybeId next) {
    return PassTurn("turn.leave_in_turn", {{"match", match}}, next);
  });
  // This finishMatch takes data and results and sends "turn.finish". The one in the table above
  // takes the match id alone and sends "turn.acknowledge".
  service->On("finishMatch", &Finish).On("loadMatchesByStatus", &LoadMatches);
  // Answered at once from a constant, with no request and no pending result.
  service->On("getMaxMatchDataSize", [](const Value&) { return wire::kMostTurnDataBytes; });
  return service;
}

}  // namespace

void InstallTurnBasedMultiplayer() {
  SdkClass("games.Games").AddField("TurnBasedMultiplayer", MakeService());
  SdkClass("games.multiplayer.turnbased.TurnBasedMatchConfig").On("builder", [] {
    return std::make_shared<MatchConfig>();
  });
  // The field names written here are those that go to the server, since Finish sends the object
  // unchanged.
  SdkClass("games.multiplayer.ParticipantResult").Constructor([](Id id, int result, std::uint32_t placing) {
    return std::make_shared<ParticipantResult>(Json{{"id", id}, {"result", result}, {"placing", placing}});
  });
  bridge::DefineClass("com.quorvane.example.games.pluginsupport.TbmpUtils")
      .On("create", [](const Value&, const bridge::Texts& opponents, std::uint32_t variant, const Criteria& criteria) {
        return Create(opponents, variant, criteria);
      });
}

}  // namespace kestrune::sdk
