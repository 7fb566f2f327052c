#include "game/online/multiplayer_manager.h"

namespace kestrune {

void MultiplayerManager::SendPowerupUseToServer(int slotIndex, int powerupType, int targetTeamId,
                                                int targetTokenId) const {
  Send(kPowerUpUse, {{"slotindex", slotIndex},
                     {"powerup", powerupType},
                     {"targetteamid", targetTeamId},
                     {"targettokenid", targetTokenId}});
}

void MultiplayerManager::Send(Tip tip, std::initializer_list<std::pair<const char*, int>> values) const {
  std::string message = fmt::format(R"({{"tip":{})", static_cast<int>(tip));
  for (const auto& [key, value] : values) message += fmt::format(R"(,"{}":{})", key, value);
  Log::Info("To the game server: {}}}", message);
}

}  // namespace kestrune
