// The messages of a room that is filling or closing: who sits where, who left, the colours picked, the room closed,
// and kicks.
#include "engine/http.h"
#include "engine/scene_manager.h"
#include "game/online/match_messages.h"
#include "game/online/message_seats.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/room_membership.h"
#include "game/online/room_screen.h"
#include "game/online/rooms.h"
#include "game/scene_names.h"
#include "services/game_services_platform.h"

namespace kestrune {

using namespace message_values;
using namespace message_seats;

std::string message_seats::ShownName(const Json& seat) {
  return MultiplayerManager::ReturnCustomString(TextOrEmpty(Of(seat, "name")), kShownNameLength, true);
}

// An empty picture, one that is already a web address, or a device that is not signed in ends here
// before the room is asked for its member.
std::string message_seats::WebPicture(std::string picture, const std::string& participant) {
  const GameServicesPlatform& services = GameServicesPlatform::Instance();
  if (picture.empty() || IsWebAddress(picture) || !services.IsAuthenticated()) return picture;
  const std::optional<Participant> member = services.RealTime().GetParticipant(participant);
  return member && member->Player() ? member->Player()->AvatarURL() : picture;
}

// The seats are not fenced one by one here: a value that cannot be read throws out of the loop,
// the later seats are not shown and ShowedPlayers is not called. Seats already raised stay raised.
// The exception ends in the fence that Dispatch puts round this handler.
void MatchMessages::AddPlayer(const Json& message) {
  const Json* const seats = Seats(message);
  const int count = Count(seats);
  // Only a message with seats needs a listener; an empty one goes on and reports a count of 0.
  if (count > 0 && !MultiplayerManager::onAddPlayerEvent.has_handlers())
    throw BadValue("nobody is there to show the seats of the lobby");
  for (int i = 0; i < count; ++i) {
    const Json& seat = *Element(seats, i);
    room_.ForgetKick();
    const std::string name = ShownName(seat);
    const std::string picture = SeatPicture(seat);
    const std::string id = TextOrEmpty(Of(seat, "playerid"));
    const bool owner = StrictBool(Of(seat, "isowner"), "isowner");
    const bool bot = StrictBool(Of(seat, "isbot"), "isbot");
    // The countdown belongs to the room, so each seat is raised with the same one. All strict
    // readings come before the event, so a seat is shown whole or not at all.
    const int timer = StrictInt(Member(Room(message), "currentcountdown"), "currentcountdown");
    // 0 is accepted here besides the team numbers, unlike in TeamColour, which starts at 1.
    const int colour = InRange(StrictInt(Of(seat, "color"), "color"), 0, kColourCount, "colour");
    MultiplayerManager::onAddPlayerEvent(i, name, picture, id, owner, bot, timer, colour, count);
  }
  room_.ShowedPlayers(count);
}

void MatchMessages::RemovePlayer(const Json& message) {
  // The alerts and the panel belong to the menu scene; in another scene only the profile updates
  // below are raised.
  if (Scenes().current().build_index == kMenuScene.build_index) {
    const Ref<RoomScreen> lobby = RoomScreen::Current();
    if (!lobby) throw BadValue("the menu has no lobby");
    lobby->ResetMMPlayerDetails();
    // One seat left, or no list at all, closes the matchmaking panel; with two or more it stays
    // open and only an alert is shown.
    if (Count(Seats(message)) <= 1) {
      lobby->AlertMessage("All Opponents left room!", 2);
      lobby->CloseMatchMakingPanel();
    } else {
      lobby->AlertMessage("Opponent left room!", 2);
    }
  }
  const Json* const seats = Seats(message);
  for (int i = 0; i < Count(seats); ++i) {
    const Json& seat = *Element(seats, i);
    // Asked again for each seat, so the loop ends if a handler has unsubscribed during an earlier
    // one.
    if (!MultiplayerManager::updateProfilesOnOpponentLeft.has_handlers()) break;
    // The colour is read leniently: a missing one is passed on as 0 and does not stop the seats
    // after it.
    MultiplayerManager::updateProfilesOnOpponentLeft(i, LenientInt(Of(seat, "color")), TextOrEmpty(Of(seat, "name")),
                                                     SeatPicture(seat), TextOrEmpty(Of(seat, "playerid")));
  }
}

// Each seat has its own fence here, so a colour above kColourCount costs only that seat its event.
void MatchMessages::PickedColours(const Json& message) {
  if (!MultiplayerManager::onSelectColorEvent.has_handlers()) return;
  ForEachSeat(message, "Orsolt Exception in case 6 loop index ", [](int i, const Json& seat) {
    const int colour = InRange(StrictInt(Of(seat, "color"), "color"), 0, kColourCount, "colour");
    MultiplayerManager::onSelectColorEvent(i, colour, TextOrEmpty(Of(seat, "playerid")));
  });
}

// Works as PickedColours does, but reads "wantcolor" and raises its own event, so a wish is not
// taken for a pick.
void MatchMessages::WishedColours(const Json& message) {
  if (!MultiplayerManager::onWantColorEvent.has_handlers()) return;
  ForEachSeat(message, "Orsolt Exception in case 9 loop index ", [](int i, const Json& seat) {
    const int wish = InRange(StrictInt(Of(seat, "wantcolor"), "wantcolor"), 0, kColourCount, "colour");
    MultiplayerManager::onWantColorEvent(i, wish, TextOrEmpty(Of(seat, "playerid")));
  });
}

// Walks the seats twice. The first walk seats every player, so that the details passed on in the
// second are complete wherever the device's own seat stands in the list.
void MatchMessages::RoomBlock(const Json& message) {
  if (room_.kickedfromroom()) return;
  const Json* const seats = Seats(message);
  for (int i = 0; i < Count(seats); ++i) {
    const Json& seat = *Element(seats, i);
    room_.SeatPlayer({TextOrEmpty(Of(seat, "playerid")), LenientInt(Of(seat, "color")), TextOrEmpty(Of(seat, "name"))});
  }
  for (int i = 0; i < Count(seats); ++i) {
    const Json& seat = *Element(seats, i);
    if (!SameId(Of(seat, "playerid"), room_.myPartId())) continue;
    if (!MultiplayerManager::onRoomBlockEvent.has_handlers()) continue;
    // Strict, unlike the first walk: a colour outside the team numbers throws and no event is
    // raised, though the players seated above stay seated.
    const int colour = TeamNumber(TeamColour(StrictInt(Of(seat, "color"), "color"), "colour"));
    MultiplayerManager::onRoomBlockEvent(colour, TextOrEmpty(Of(seat, "playerid")), room_.playerdetailsroomblock());
  }
}

void MatchMessages::Kick(const Json& message) {
  // Obeyed only when "senderid" is this device's own participant id; a kick that names someone
  // else does nothing here.
  if (Count(Seats(message)) >= 1 && SameId(Member(&message, "senderid"), room_.myPartId())) online_.KickedFromRoom();
}

}  // namespace kestrune
