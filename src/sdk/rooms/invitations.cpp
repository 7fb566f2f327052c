/*
 * Brings invitations to the game in two ways: server events are passed on to a registered
 * listener, and a load gathers the room and turn-based invitations into one list. It also sends
 * invitations to the current room's guests-to-be and turns a game's list into texts.
 */
#include "sdk/rooms/invitations.h"

#include "sdk/rooms/participant_object.h"

namespace kestrune::sdk {
namespace {

using Client = const Value&;

// The second request goes out once the first is answered, even if that one failed, so the pending
// result is resolved with both answers at hand.
Value LoadInvitations(Client) {
  const auto pending = std::make_shared<PendingResult>();
  TheLink().Request("room.invitations", Json::object(), [pending](const Answer& rooms) {
    TheLink().Request("turn.invitations", Json::object(), [pending, rooms](const Answer& turns) {
      std::vector<Value> invitations;
      for (const Answer* answer : {&rooms, &turns}) {
        if (!answer->ok()) continue;
        for (const Json& each : answer->body.at("invitations")) invitations.push_back(InvitationObject(each));
      }
      // The first failure gives the status, yet invitations from the request that succeeded are
      // still in the list.
      const auto result = Result(rooms.ok() ? turns : rooms);
      result->On("getInvitations", [buffer = List(std::move(invitations))] { return buffer; });
      pending->Resolve(result);
    });
  });
  return pending;
}

}  // namespace

void InstallInvitations() {
  // Shared by the handlers below. It is null until the game registers a listener, and a new
  // registration replaces the old one.
  const auto listener = std::make_shared<Value>();
  TheLink().OnEvent("invitation.received", [listener](const Json& body) {
    if (!listener->null()) listener->Call("onInvitationReceived", InvitationObject(body.at("invitation")));
  });
  TheLink().OnEvent("invitation.removed", [listener](const Json& body) {
    if (!listener->null()) listener->Call("onInvitationRemoved", wire::Text(body, "id"));
  });

  const auto service = std::make_shared<bridge::Proxy>("Invitations");
  service->On("registerInvitationListener", [listener](Client, const Value& added) { *listener = added; })
      .On("loadInvitations", LoadInvitations)
      .On("invitePlayers", [](Client, const Value& players, int /*type*/) {
        return Ask("room.invite", {{"guests", TextsOf(players)}});
      });
  SdkClass("games.Games").AddField("Invitations", service);
}

bridge::Texts TextsOf(const Value& list) {
  bridge::Texts texts;
  for (int i = 0; i < list.Call<int>("size"); ++i) texts.push_back(list.Call<std::string>("get", i));
  return texts;
}

}  // namespace kestrune::sdk
