// The player's profile and statistics, each in a preference of its own, and the curve of the levels. Some keys are
// misspelt; they are on players' devices, so they stay.
#pragma once

#include <string>

#include "engine/event.h"
#include "game/records/stored.h"

namespace kestrune {

class PlayerData {
 public:
  static constexpr const char* kNewDescription = "Hello!!";

  static inline StaticEvent<> OnExpIncrease;
  static inline StaticEvent<> OnLevelIncrease;

  // The experience that it takes to pass a level.
  static int MaxXp(int level);
  int MaxXp() const { return MaxXp(PlayerLevel); }

  // Gains at most one level, however much it is. Throws for a negative amount.
  void AddExperience(int xpToAdd);

  // Until one is stored, the name under which the player signed in.
  std::string PlayerName() const;
  void SetPlayerName(std::string name) { name_ = std::move(name); }

  // Forgets the name, the level and the match counts; the description, the online statistics and the tutorial stay.
  void ClearData();

  Stored<std::string> Description{"Description", kNewDescription};
  Stored<int> PlayerLevel{"PlayerLevel", 1};
  Stored<int> PlayerExperience{"PlayerExperience"};
  Stored<int> TotalWins{"TotalWins"};
  Stored<int> TotalWinsOnline{"TotalOnlineWins"};
  Stored<int> TotalKillsOnline{"TokenKillsOnline"};
  Stored<int> TotalSixesOnline{"TotalSixesOnline"};
  Stored<int> TotalLoses{"TotalLoses"};
  Stored<int> TotalMatchesOnline{"TotalMachesOnline"};
  Stored<int> TotalMatchesAI{"TotalMachesAI"};
  Stored<int> TotalFriendMatches{"TotalMachesLocal"};
  Stored<int> TotalMatches{"TotalMaches"};
  Stored<int> IsTutorialCompleted{"Tutorial"};

 private:
  Stored<std::string> name_{"PlayerName"};
};

// The copy of the profile that travels in the cloud save.
struct SerializablePlayerData {
  static SerializablePlayerData FromPlayerData(const PlayerData& playerData);
  void ApplyToPlayerData(PlayerData& playerData) const;

  void Fields(auto field) {
    field("playerName", playerName);
    field("description", description);
    field("playerLevel", playerLevel);
    field("playerExperience", playerExperience);
    field("totalWins", totalWins);
    field("totalWinsOnline", totalWinsOnline);
    field("totalKillsOnline", totalKillsOnline);
    field("totalSixesOnline", totalSixesOnline);
    field("totalLoses", totalLoses);
    field("totalMatchesOnline", totalMatchesOnline);
    field("totalMatchesAI", totalMatchesAI);
    field("totalMatchesLocal", totalMatchesLocal);
    field("totalMatches", totalMatches);
    field("isTutorialCompleted", isTutorialCompleted);
  }

  std::string playerName, description;
  int playerLevel = 0, playerExperience = 0;
  int totalWins = 0, totalWinsOnline = 0, totalKillsOnline = 0, totalSixesOnline = 0, totalLoses = 0;
  int totalMatchesOnline = 0, totalMatchesAI = 0, totalMatchesLocal = 0, totalMatches = 0;
  int isTutorialCompleted = 0;
};

}  // namespace kestrune
