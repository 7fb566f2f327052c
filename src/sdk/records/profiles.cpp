/*
 * Gives the game the signed-in player's record, the profile screens and a way to change name and
 * avatar. The kept card serves the current player, the own-profile screen and the result of an
 * update alike, so it has to be refreshed before any of them reads it.
 */
#include "sdk/records/player_object.h"
#include "sdk/records/profile_screen.h"
#include "sdk/records/records.h"

namespace kestrune::sdk {
namespace {

using bridge::Proxy;
using Text = const std::string&;

// The game asks who is signed in without waiting, so the card is kept here: as of the last sign-in or update.
struct OwnCard {
  Json card;
  // The callback holds this object's address, so an OwnCard must stay where it was made.
  Subscription refreshing = TheLink().OnUp.Subscribe([this] { card = TheLink().welcome().at("player"); });
};

constinit DeviceLocal<OwnCard> own;

// The card outlasts a sign-out, so the link is asked first and a signed-out player gets null.
Value CurrentPlayer(const Value& /*client*/) { return TheLink().signed_in() ? PlayerObject(own->card) : Value(); }

void OpenProfile(Text player_id) {
  // The own profile opens from the kept card, without a request.
  if (player_id == TheLink().user_id()) return ShowOwnProfile(own->card);
  ShowProfileOf(player_id);
}

Value UpdateProfile(const Value& /*client*/, Text email, Text phone, Text password, Text avatar, Text name, Text,
                    Text player_id, Text) {
  // Refused here, before anything is sent: another player's id, or any e-mail, telephone number or
  // password, even beside a valid name.
  if (player_id != TheLink().user_id() || !email.empty() || !phone.empty() || !password.empty()) {
    const auto refusal = Result(static_cast<int>(Status::kForbidden), "Only your own name and avatar can be changed.");
    // A refused result has the same getter as an answered one, giving null.
    refusal->On("getLoginPlayer", [] { return Value(); });
    return Resolved(refusal);
  }
  return Ask("profile.update", {{"name", name}, {"avatar", avatar}}, [](const Answer& answer, Proxy& result) {
    // Replaced first, so that the player handed out below carries the new name and avatar.
    if (answer.ok()) own->card = answer.body.at("player");
    result.On("getLoginPlayer", [player = answer.ok() ? PlayerObject(own->card) : Value()] { return player; });
  });
}

}  // namespace

void InstallProfiles() {
  own->card = Json::object();  // This first use starts its subscription.
  const auto players = std::make_shared<Proxy>("Players"), operations = std::make_shared<Proxy>("ProfileOperations");
  players->On("getCurrentPlayer", &CurrentPlayer)
      .On("openUserProfile", [](const Value&, Text player_id, bool /*as_dialog*/) { OpenProfile(player_id); });
  operations->On("updateProfile", &UpdateProfile).On("getProfileViewIntent", [](const Value&, Text player_id) {
    return Intent([player_id] { OpenProfile(player_id); });
  });
  SdkClass("games.Games").AddField("Players", players).AddField("ProfileOperations", operations);
}

}  // namespace kestrune::sdk
