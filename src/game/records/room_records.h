// Small records that pass between the online play, the menus and the match screen. None of them is stored.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>

namespace kestrune {

struct WinnerData {
  std::string ToString() const {
    return fmt::format("Name: {}, Picture: {}, Player ID: {}, Color: {}", Name, WinnerPic, WinnerId, WinnerColor);
  }

  std::string Name;
  std::string WinnerPic;  // An address.
  std::string WinnerId;
  int WinnerColor = 0;  // A team number, as the server sent it.
  int WinnerPrize = 0;
};

// One seat of an online room.
struct ParticipantDetails {
  std::string ToString() const { return fmt::format("Player ID: {}, Color: {}", PlayerId, PlayerColor); }

  std::string PlayerId;
  int PlayerColor = 0;  // A team number, as the server sent it.
  std::string PlayerName;
};

// One row of a leaderboard.
struct LeaderboardDetails {
  std::string LeaderboardID;
  int Rank = 0;
  std::uint64_t Score = 0;
  std::string UserID;
  std::string UserName;
  std::string UserImageUrl;
};

}  // namespace kestrune
