/*
 * Forwards every lobby request to the call of the same name on MultiplayerManager, adding no check
 * or state of its own. The manager is looked up again for each request, so no pointer is kept
 * here, but an instance must exist by the time a request is made.
 */
#include "game/menu/room_requests.h"

#include "game/online/multiplayer_manager.h"

namespace kestrune {
namespace {

MultiplayerManager& Online() { return *MultiplayerManager::Instance(); }

}  // namespace

void OnlineManagerRequests::CreateRandomRoom() { Online().CreateRandomRoom(); }
void OnlineManagerRequests::CreateFreindsRoom() { Online().CreateFreindsRoom(); }
void OnlineManagerRequests::JoinRoomWithShortCode(const std::string& roomcode) {
  Online().JoinRoomWithShortCode(roomcode);
}
void OnlineManagerRequests::LeaveRoom() { Online().LeaveRoom(); }
std::string OnlineManagerRequests::ReturnRoomShortCode() const { return Online().ReturnRoomShortCode(); }
void OnlineManagerRequests::SendColorToServer(int color) { Online().SendColorToServer(color); }
void OnlineManagerRequests::SendStartFriendsMatchToServer() { Online().SendStartFriendsMatchToServer(); }
void OnlineManagerRequests::ShareRoomButton() { Online().ShareRoomButton(); }

}  // namespace kestrune
