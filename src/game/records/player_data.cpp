/*
 * Works out levels from experience and copies the profile to and from its cloud-save form. The
 * numbers are read from and written to the preferences at each use, so the events are raised when
 * the new values are already stored.
 */
#include "game/records/player_data.h"

#include <cmath>
#include <stdexcept>

#include "game/records/signed_in_player.h"

namespace kestrune {
namespace {

using Copy = SerializablePlayerData;

// Both directions of the copy walk this table, so a number left out of it would be neither saved
// nor restored.
constexpr std::pair<Stored<int> PlayerData::*, int Copy::*> kNumbers[] = {
    {&PlayerData::PlayerLevel, &Copy::playerLevel},
    {&PlayerData::PlayerExperience, &Copy::playerExperience},
    {&PlayerData::TotalWins, &Copy::totalWins},
    {&PlayerData::TotalWinsOnline, &Copy::totalWinsOnline},
    {&PlayerData::TotalKillsOnline, &Copy::totalKillsOnline},
    {&PlayerData::TotalSixesOnline, &Copy::totalSixesOnline},
    {&PlayerData::TotalLoses, &Copy::totalLoses},
    {&PlayerData::TotalMatchesOnline, &Copy::totalMatchesOnline},
    {&PlayerData::TotalMatchesAI, &Copy::totalMatchesAI},
    {&PlayerData::TotalFriendMatches, &Copy::totalMatchesLocal},
    {&PlayerData::TotalMatches, &Copy::totalMatches},
    {&PlayerData::IsTutorialCompleted, &Copy::isTutorialCompleted},
};

}  // namespace

// Level 1 takes 100, level 2 takes 116 and level 10 takes 166. A level below 1 counts as 1.
int PlayerData::MaxXp(int level) {
  return static_cast<int>(std::nearbyint(100 * std::pow(static_cast<float>(std::max(level, 1)), 0.22f)));
}

void PlayerData::AddExperience(int xpToAdd) {
  if (xpToAdd < 0) throw std::invalid_argument("XP to add must be a positive value.");
  PlayerExperience += xpToAdd;
  // The price is taken before the level rises, because it is the old level's. At level 1 with 90,
  // adding 50 makes 140, which gives level 2 with 40 left over.
  if (const int needed = MaxXp(); PlayerExperience >= needed) {
    PlayerLevel += 1;
    PlayerExperience += -needed;
    OnLevelIncrease();
  }
  OnExpIncrease();
}

std::string PlayerData::PlayerName() const {
  const Ref<SignedInPlayer> online = SignedInPlayer::Current();
  return name_.ValueOr(online ? online->DisplayName() : "");
}

void PlayerData::ClearData() {
  name_.Delete();
  for (Stored<int>* number : {&PlayerLevel, &PlayerExperience, &TotalWins, &TotalLoses, &TotalMatchesOnline,
                              &TotalMatchesAI, &TotalFriendMatches}) {
    // A deleted number reads as its fallback again: 1 for the level, 0 for the others.
    number->Delete();
  }
}

Copy SerializablePlayerData::FromPlayerData(const PlayerData& playerData) {
  // PlayerName() may give the platform's name, and applying the copy then stores that as the
  // player's own.
  Copy copy{playerData.PlayerName(), playerData.Description};
  for (const auto& [stored, copied] : kNumbers) copy.*copied = playerData.*stored;
  return copy;
}

void SerializablePlayerData::ApplyToPlayerData(PlayerData& playerData) const {
  playerData.SetPlayerName(playerName);
  playerData.Description = description;
  for (const auto& [stored, copied] : kNumbers) playerData.*stored = this->*copied;
}

}  // namespace kestrune
