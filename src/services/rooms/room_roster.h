// The room client's own copy of who is in the room, read from the SDK's room object. Comparing one reading with the
// last tells who came and who went.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/bridge/value.h"
#include "services/participant.h"

namespace kestrune {

class RoomRoster {
 public:
  // Participant ids.
  struct Changes {
    std::vector<std::string> connected, disconnected;
  };

  // Reads the room, and answers with the difference from the last Update.
  Changes Update(const bridge::Value& room, const std::string& playerId);
  // Reads the room, and leaves the difference to the next Update.
  void Refresh(const bridge::Value& room, const std::string& playerId);

  // Sorted by id.
  const std::vector<Participant>& all() const { return mAllParticipants; }
  std::vector<Participant> Joined() const;
  const std::optional<Participant>& self() const { return mSelf; }

 private:
  void Read(const bridge::Value& room, const std::string& playerId);

  std::vector<Participant> mAllParticipants;
  // Those who were joined at the last Update.
  std::vector<Participant> mConnectedParticipants;
  std::optional<Participant> mSelf;
};

}  // namespace kestrune
