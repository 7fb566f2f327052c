/*
 * Installs services that answer without asking the server. Calls that load something resolve to a
 * good status with empty lists, calls that name an entry resolve to a not-found status, and calls
 * that open something show a screen with one sentence. Results go through Resolved, so the game
 * can set its listener before it is told. Friends are added to a service that must exist already;
 * the other services are created here.
 */
#include "sdk/social/social.h"

#include "sdk/runtime.h"
#include "sdk/screen.h"

namespace kestrune::sdk {
namespace {

using bridge::Proxy;
using Text = const std::string&;
// The first argument of every call is the SDK's client object.
using Client = const Value&;

// The returned reference outlives the local pointer because the class's field holds the service
// too. It lets the caller chain its methods on.
Proxy& AddService(const std::string& name) {
  const auto service = std::make_shared<Proxy>(name);
  SdkClass("games.Games").AddField(name, service);
  return *service;
}

void ShowEmptyList(const std::string& title, std::string why) {
  constexpr Vec2 kSize{1000, 520};
  // The screen's name comes from the title, so asking for "Friends" twice replaces the open
  // "FriendsScreen", while "Tournaments" opens beside it.
  ShowRows(Screen::Open(title + "Screen", title, kSize), {}, std::move(why));
}

std::shared_ptr<Proxy> NoSuch(const std::string& thing) {
  return Result(static_cast<int>(Status::kNotFound), "There is no such " + thing + ".");
}

Value NoTournaments() {
  const auto result = Result(static_cast<int>(Status::kOk));
  // Each getter is present although it has nothing to give, so a listener that sees the good
  // status can go through the lists as usual.
  for (const char* name : {"getTournaments", "getAllRewards"}) result->On(name, [] { return List({}); });
  for (const char* name : {"getActiveIds", "getParticipatedIds"}) result->On(name, [] { return bridge::Texts(); });
  return result;
}

void InstallFriends() {
  // Extends the object already in the field. Adding a new one under the same name would not carry
  // over the methods that Players has.
  const auto players = SdkClass("games.Games").Field("Players").As<std::shared_ptr<Proxy>>();
  players->On("openFriendsListActivity",
              [](Client) { ShowEmptyList("Friends", "This server keeps no friend lists."); });
  players->On("LoadPlayerFriends", [](Client) {
    const auto result = Result(static_cast<int>(Status::kOk));
    result->On("getPlayers", [] { return List({}); });
    return Resolved(result);
  });
}

void InstallTournaments() {
  const auto show = [] { ShowEmptyList("Tournaments", "There are no tournaments."); };
  AddService("Tournaments")
      .On("openAllTournamentsAct", [=](Client, const Value& /*wallets*/, const Value& /*listener*/) { show(); })
      .On("openTournamentDetailAct", [=](Client, Text /*id*/, const Value&, const Value&) { show(); })
      .On("loadTournamentMetadata", [](Client) { return Resolved(NoTournaments()); })
      .On("submitScore", [](Client, Text /*id*/, std::int64_t) { return Resolved(NoSuch("tournament")); })
      .On("claimReward", [](Client, Text /*id*/) {
        const auto result = NoSuch("tournament");
        // The getter is added to the failure as well, so a listener that reads the reward without
        // looking at the status gets null.
        result->On("getReward", [] { return Value(); });
        return Resolved(result);
      });
}

void InstallAchievements() {
  // Used as it stands for unlock and reveal. The increment call has a third argument, so it wraps
  // this and drops the steps.
  const auto refuse = [](Client, Text /*id*/) { return Resolved(NoSuch("achievement")); };
  AddService("Achievements")
      .On("unlock", refuse)
      .On("reveal", refuse)
      .On("increment", [=](Client client, Text id, int /*steps*/) { return refuse(client, id); })
      .On("getAchievementsIntent",
          [](Client) { return Intent([] { ShowEmptyList("Achievements", "This game has no achievements."); }); });
}

void InstallChallenges() {
  AddService("Challenges")
      .On("registerChallengeListener", [](Client, const Value& /*listener*/) {})
      .On("submitResult", [](Client, Text /*id*/, std::int64_t) { return Resolved(NoSuch("challenge")); });
  bridge::DefineClass("com.quorvane.example.games.pluginsupport.ChallengesUIHelperActivity")
      .On("launch", [](const Value& /*activity*/, Client) { ShowEmptyList("Challenges", "You have no challenges."); });
}

void InstallFeeds() {
  // Serves both ways of posting. It returns nothing, so the screen is the only sign to the player
  // that the post was not made.
  const auto refuse = [](Client, const Value&) {
    ShowEmptyList("Feed", "This server has no feed. Nothing was posted.");
  };
  AddService("Feeds").On("postImage", refuse).On("openFeedPostingActivity", refuse);
}

// The server has no page or icon for the game, and hands out no updates.
void InstallMetadata() {
  // One object is made at installation and handed out by every getCurrentGame call.
  const auto game = std::make_shared<Proxy>("Game");
  const auto nothing = [] { return ""; };
  game->On("getApplicationId", [] { return "kestrune"; }).On("getIconImageUrl", nothing).On("getGameUrl", nothing);
  AddService("GamesMetadata").On("getCurrentGame", [=](Client) { return game; });

  const auto no = [] { return false; };
  SdkClass("games.Games").On("isUpdateAviable", no).On("isForceUpdate", no).On("getupdateURL", nothing);
}

}  // namespace

void InstallSocial() {
  InstallFriends();
  InstallTournaments();
  InstallAchievements();
  InstallChallenges();
  InstallFeeds();
  InstallMetadata();
}

}  // namespace kestrune::sdk
