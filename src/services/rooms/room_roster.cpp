/*
 * Reads a room's participants through the bridge and works out who has joined or gone since the
 * last comparison. Update and Refresh both go through Read, which replaces the full list and the
 * local player's entry. Only Update then touches the joined set kept for comparison, so a change
 * that Refresh sees first is still reported by the next Update.
 */
#include "services/rooms/room_roster.h"

#include <algorithm>
#include <iterator>

#include "services/java_util.h"
#include "services/logger.h"

namespace kestrune {
namespace {

using Status = Participant::ParticipantStatus;

// The order of the arguments gives the direction: with a = {A, B} and b = {B, C} the answer is
// {A}, and the other way round it is {C}. Entries are matched by Participant's own equality, and
// neither list need be sorted.
std::vector<std::string> SubtractParticipants(const std::vector<Participant>& a, const std::vector<Participant>& b) {
  std::vector<std::string> ids;
  for (const Participant& participant : a) {
    if (std::ranges::find(b, participant) == b.end()) ids.push_back(participant.ParticipantId());
  }
  return ids;
}

}  // namespace

RoomRoster::Changes RoomRoster::Update(const bridge::Value& room, const std::string& playerId) {
  Read(room, playerId);
  std::vector<Participant> joined = Joined();
  Changes changes{.connected = SubtractParticipants(joined, mConnectedParticipants),
                  .disconnected = SubtractParticipants(mConnectedParticipants, joined)};
  // Must stay below both subtractions, which need the old set and the still filled new one.
  mConnectedParticipants = std::move(joined);
  Logger::d("UpdateRoom: participant list now has {} participants.", mConnectedParticipants.size());
  Logger::d("UpdateRoom: cleanup.");
  Logger::d("UpdateRoom: newly connected participants: {}", changes.connected.size());
  Logger::d("UpdateRoom: newly disconnected participants: {}", changes.disconnected.size());
  return changes;
}

void RoomRoster::Refresh(const bridge::Value& room, const std::string& playerId) {
  Read(room, playerId);
  Logger::d("UpdateRoom: participant list now has {} participants.", mAllParticipants.size());
}

std::vector<Participant> RoomRoster::Joined() const {
  std::vector<Participant> joined;
  std::ranges::copy_if(mAllParticipants, std::back_inserter(joined),
                       [](const Participant& participant) { return participant.Status() == Status::Joined; });
  return joined;
}

void RoomRoster::Read(const bridge::Value& room, const std::string& playerId) {
  Logger::d("UpdateRoom: querying for my participant ID in the room.");
  const std::string selfId = room.Call<std::optional<std::string>>("getParticipantId", playerId).value_or("");
  Logger::d("UpdateRoom: my participant ID is: {}", selfId);

  const auto ids = room.Call<bridge::Value>("getParticipantIds");
  const int count = ids.Call<int>("size");
  Logger::d("UpdateRoom: # participants: {}", count);

  std::vector<Participant> all;
  std::optional<Participant> self;
  for (int i = 0; i < count; ++i) {
    Logger::d("UpdateRoom: querying participant #{}", i);
    const auto id = ids.Call<std::string>("get", i);
    Logger::d("UpdateRoom: participant #{} has id: {}", i, id);
    all.push_back(JavaUtil::ConvertParticipant(room.Call<bridge::Value>("getParticipant", id)));
    if (all.back().ParticipantId() == selfId) {
      Logger::d("Participant is SELF.");
      self = all.back();
    }
  }
  // Once Read has returned, self() holds a value even if the room did not list the player. The
  // placeholder is not added to the full list, so Joined does not count it.
  if (!self) {
    Logger::e("List of room participants did not include self,  participant id: {}, player id: {}", selfId, playerId);
    self.emplace("?", selfId, Status::Unknown, Player("?", playerId, ""), false);
  }

  std::ranges::sort(all);
  // The members are replaced only after the whole room has been read, so an exception in the loop
  // leaves the previous reading in place.
  mAllParticipants = std::move(all);
  mSelf = std::move(self);
}

}  // namespace kestrune
