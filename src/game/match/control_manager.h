// The controller of one match. It sets the match up from what the menu left in the GameManager, announces its course
// through static events, and is the front through which everything else reaches the classes that do the work.
#pragma once

#include <array>
#include <span>
#include <string>

#include "game/match/arrow_markers.h"
#include "game/match/computer_player.h"
#include "game/match/dice.h"
#include "game/match/kill_sequence.h"
#include "game/match/match_setup.h"
#include "game/match/move_chooser.h"
#include "game/match/online_board.h"
#include "game/match/power_targets.h"
#include "game/match/seat_panels.h"
#include "game/match/token_script.h"
#include "game/match/turn_order.h"
#include "game/match/turn_timer.h"
#include "game/match/tutorial_hooks.h"

namespace kestrune {

class FreezeBase;

class ControlManager final : public Single<ControlManager> {
 public:
  struct View {
    std::array<Ref<TokenScript>, kTokenCount> AllTokens;  // Red's four, then Green's, and so on.
    PerColour<Ref<FreezeBase>> actualHouses;
    SeatPanels::View seats;
    ArrowMarkers::View arrowMarkers;
    KillSequence::View kill;
    Ref<Node> respawnHealth;
    Ref<Button> graphicButton;  // For debugging, with its label.
    Ref<Label> graphicText;
  };

  static inline StaticEvent<> OnGameStart;
  // At the end of the set-up, also of one that failed, but not in the tutorial.
  static inline StaticEvent<> OnControlManagerInitialized;
  // A turn is about to be handed out; has been; and has been to a person on this device.
  static inline StaticEvent<Colour> Whoseturn;
  static inline StaticEvent<Colour> OnAnyPlayerTurn;
  static inline StaticEvent<> OnMyPlayerTurn;
  static inline StaticEvent<Colour> OnTurnSkip;
  // Offline, with the winner.
  static inline StaticEvent<Colour> OnGameOver;
  static inline StaticEvent<const std::string& /*msg*/, Seconds /*showTime*/> ShowAlert;
  // True while an interrupted match is being restored, false once it has been.
  Event<bool> OnRejoinGameProgress;

  explicit ControlManager(View view) : view_(std::move(view)) {}

  const std::array<Ref<TokenScript>, kTokenCount>& AllTokens() const { return view_.AllTokens; }
  std::span<const Ref<TokenScript>, kTokensPerColour> TokensOf(Colour colour) const;
  // Throws for an index out of range.
  TokenScript& Token(Colour colour, int index) const;
  // The board as the rules see it, in the order of AllTokens.
  std::array<Piece, kTokenCount> Pieces() const;
  FreezeBase& House(Colour colour) const { return *view_.actualHouses[colour]; }
  Node& respawnHealth() const { return *view_.respawnHealth; }

  bool in_tutorial() const;
  // Offline and outside the tutorial, where neither the server nor a script hands out the turns.
  bool runs_itself() const { return !setup.online() && !in_tutorial(); }

  // The token that the pointer went down on in this frame, among the colliders of one layer or of all.
  Ref<TokenScript> TappedToken(std::optional<std::string_view> layer = std::nullopt) const;

  void GraphicButton();

 private:
  View view_;
  MatchSetup setup_;

 public:
  const MatchSetup& setup = setup_;
  // From here on the computer plays every colour.
  void HandEverySeatToTheComputer() { setup_.UserTeam = {}; }
  SeatPanels seats{*this, view_.seats};
  ArrowMarkers arrows{*this, view_.arrowMarkers};
  TurnOrder turns{*this};
  TurnTimer timer{*this};
  Dice dice{*this};
  MoveChooser chooser{*this};
  PowerTargets targets{*this};
  ComputerPlayer computer{*this};
  KillSequence kills{*this, view_.kill};
  TutorialHooks tutorial{*this};
  OnlineBoard online{*this};

  // What the local colour has earned in this match.
  void EarnExperience(int experience) { experience_ += experience; }
  void CountKill() { ++kills_; }
  // As a match was saved; an experience of RejoinGameData::kNoExperience keeps the one there is.
  void RestoreEarnings(int experience, int kills);
  const int& exp_in_game = experience_;
  const int& tokenskilled_in_game = kills_;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void SetUp();
  void SetGraphicCount(int count);

  int graphicCount_ = 0;
  int experience_ = 0;
  int kills_ = 0;
};

// The running match. Throws when there is none.
inline ControlManager& Match() { return *ControlManager::Instance(); }

}  // namespace kestrune
