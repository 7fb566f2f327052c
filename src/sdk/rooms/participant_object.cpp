/*
 * Turns the server's JSON descriptions into objects whose getters the game can call. The larger
 * ones are built from the smaller: a room and an invitation both hold participants, and a
 * participant may hold a player. Values are read while the object is built, so a later description
 * needs a new object.
 */
#include "sdk/rooms/participant_object.h"

#include "wire/rooms.h"

namespace kestrune::sdk {
namespace {

Value PlayerObject(const Json& player) {
  return Record("Player", {{"getPlayerId", wire::Text(player, "id")},
                           {"getDisplayName", wire::Text(player, "name")},
                           {"getIconImageUrl", TheLink().WebAddress(wire::Text(player, "avatar"))}});
}

}  // namespace

// A seat without a known player has a null "player". It then gets an empty display name and a null
// getPlayer, and the other getters work as usual.
Value ParticipantObject(const Json& participant) {
  const Json& player = participant.at("player");
  return Record("Participant", {{"getParticipantId", wire::Text(participant, "id")},
                                {"getDisplayName", player.is_null() ? "" : wire::Text(player, "name")},
                                {"getStatus", wire::Whole(participant, "status")},
                                {"isConnectedToRoom", wire::Flag(participant, "connected")},
                                {"getCreatedTimestamp", wire::Whole(participant, "created")},
                                {"getPlayer", player.is_null() ? Value() : PlayerObject(player)}});
}

Value InvitationObject(const Json& invitation) {
  return Record("Invitation", {{"getInvitationId", wire::Text(invitation, "id")},
                               {"getInvitationType", wire::Whole(invitation, "type")},
                               {"getVariant", wire::Whole(invitation, "variant")},
                               {"getInviter", ParticipantObject(invitation.at("inviter"))}});
}

// The ids keep the server's order, while the map serves lookups by id. If an id came twice, the
// list would hold it twice and the map would keep the later participant.
Value RoomObject(const Json& room) {
  std::vector<Value> ids;
  std::map<std::string, Value> participants;
  for (const Json& participant : room.at("participants")) {
    const std::string id = wire::Text(participant, "id");
    ids.emplace_back(id);
    participants[id] = ParticipantObject(participant);
  }
  const std::string id = wire::Text(room, "id");
  const auto object = Record("Room", {{"getRoomId", id},
                                      {"getRoomShortCode", wire::Text(room, "code")},
                                      {"getVariant", wire::Whole(room, "variant")},
                                      {"getTotalRoomSize", wire::Whole(room, "size")},
                                      {"getParticipantIds", List(std::move(ids))}});
  // These two take an argument, so they are added as functions to the finished record.
  // getParticipantId works the id out from the room and the user, without looking among the
  // participants.
  object.As<std::shared_ptr<bridge::Proxy>>()
      ->On("getParticipantId", [id](const std::string& user) { return wire::ParticipantId(id, user); })
      .On("getParticipant", [map = Map(participants)](const Value& key) { return map.Call<Value>("get", key); });
  return object;
}

}  // namespace kestrune::sdk
