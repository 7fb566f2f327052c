/*
 * Keeps the single platform object and answers questions about the signed-in player.
 * InitializeInstance makes the object once, and Instance falls back on the default configuration,
 * so a game with its own configuration must give it before the first call of Instance or Activate.
 * SignOut and the getters ask the gate first and use its client only when admitted; otherwise they
 * give a fallback.
 */
#include "services/game_services_platform.h"

namespace kestrune {
namespace {

// Only the two id getters answer this, so a caller must test for "0" and not for an empty text.
constexpr const char* kNobody = "0";

}  // namespace

void GameServicesPlatform::InitializeInstance(GameServicesClientConfiguration configuration) {
  if (*sInstance) return Logger::w("GameServicesPlatform already initialized. Ignoring this call.");
  *sInstance = std::make_unique<GameServicesPlatform>(std::move(configuration));
}

GameServicesPlatform& GameServicesPlatform::Instance() {
  if (!*sInstance) {
    Logger::d("Instance was not initialized, using default configuration.");
    InitializeInstance(GameServicesClientConfiguration::DefaultConfiguration());
  }
  return **sInstance;
}

GameServicesPlatform& GameServicesPlatform::Activate() {
  Logger::d("Activating GameServicesPlatform.");
  *sActive = &Instance();
  Logger::d("GameServicesPlatform activated: GameServicesPlatform");
  return Instance();
}

void GameServicesPlatform::SignOut(StatusCallback resultcallbacklocal) {
  if (gate_.Admits("SignOut")) return gate_.client().SignOut(std::move(resultcallbacklocal));
  // Called directly, before SignOut returns, and not through the game-thread queue.
  if (resultcallbacklocal) resultcallbacklocal(false, "Sign out failed!");
}

void GameServicesPlatform::SetSignOutCallback(StatusCallback callback) {
  // Needs a client but no signed-in player, so it asks HasClient where the others ask Admits.
  if (gate_.HasClient()) gate_.client().SetSignOutCallback(std::move(callback));
}

std::string GameServicesPlatform::GetUserId() const {
  return gate_.Admits("GetUserId()") ? gate_.client().GetUserId() : kNobody;
}

std::string GameServicesPlatform::getUniqueUserID() const {
  return gate_.Admits("getUniqueUserID()") ? gate_.client().getUniqueUserID() : kNobody;
}

std::string GameServicesPlatform::GetUserDisplayName() const {
  return gate_.Admits("GetUserDisplayName") ? gate_.client().GetUserDisplayName() : "";
}

std::optional<std::string> GameServicesPlatform::GetUserImageUrl() const {
  // None means that the gate refused; an empty text can still come from a player without a
  // picture.
  if (!gate_.Admits("GetUserImageUrl")) return std::nullopt;
  return gate_.client().GetUserImageUrl();
}

}  // namespace kestrune
