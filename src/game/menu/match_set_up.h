// The four ways to play, and the set-up of a match on this device: how many play, which colours, and the entry fee.
// Against the computer the player picks one colour and the computer takes the seats across the table; in a local match
// the players pick their colours one by one. The choice goes to the GameManager, which carries it into the match.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/marketing/ads_manager.h"
#include "game/records/match_mode.h"
#include "rules/colour.h"

namespace kestrune {

class MenuShell;
class OfflineStart;

// The coins that an offline match costs.
std::int64_t OfflineEntryFee(MatchMode mode, int players);
// Where the computer sits against `mine`: across the table first, then round it.
std::vector<Colour> ComputerSeats(Colour mine, int players);
// The colours that a local match of that many starts with.
std::vector<Colour> LocalColours(int players);

class MatchSetUp : public Owner {
 public:
  struct Choice {
    Ref<Button> button;
    Ref<Node> marker;  // Shown while chosen.
  };
  struct View {
    Ref<Node> modeButtons;
    std::array<Ref<Button>, 4> modes;  // By MatchMode.
    Ref<Node> VsAI_localMode_Panel;
    Ref<Label> title;
    std::array<Choice, 3> playerCounts;  // Two, three and four.
    PerColour<Choice> characters;
    PerColour<Ref<Node>> computerMarks;  // Shown on the colours that the computer plays.
    Ref<Label> entryfeetxtOffline;
    Ref<Button> play, close;
  };
  // The online modes, which another part of the menu opens, and the video that stands in for a fee short of coins:
  // for an online match, or for one on this device.
  struct OnlineEntry {
    std::function<void()> randomMatch, privateRoom;
    std::function<void(AdsManager::AdType)> offerVideoForFee;
  };

  static constexpr int kFewestPlayers = 2, kMostPlayers = 4;

  MatchSetUp(Owner& whole, View view, MenuShell& shell, OfflineStart& start, OnlineEntry online);

  void PlayButton(MatchMode gamemode);
  void CloseAI_Local_Panel();
  void PlayerCount(int n);
  void CharacterSelect(Colour colour);
  void StartGame();

  MatchMode gamemode() const { return gamemode_; }
  int num_player() const { return num_player_; }
  int selectioncount() const { return selectioncount_; }
  std::int64_t offlineEntryfee() const { return offlineEntryfee_; }
  bool open() const { return view_.VsAI_localMode_Panel->active(); }

 private:
  void OpenOffline(MatchMode mode);
  void PlayRandomMatch();
  void ClearChoice();
  void Mark(Colour colour, bool chosen) const;
  bool Locked() const;

  View view_;
  MenuShell& shell_;
  OfflineStart& start_;
  OnlineEntry online_;
  MatchMode gamemode_ = MatchMode::kComputer;
  int num_player_ = 0;
  int selectioncount_ = 0;
  std::int64_t offlineEntryfee_ = 0;
};

}  // namespace kestrune
