/*
 * Sets up a match and drives it frame by frame, joining the parts that hold its turns, seats,
 * arrows, timer and online play. Awake registers the instance and its listeners; Start runs SetUp,
 * which settles the match's setup first because the steps after it read that. Update then offers
 * each tap to the parts in turn and advances the timer. The tokens lie in one array, grouped by
 * colour.
 */
#include "game/match/control_manager.h"

#include "engine/application.h"
#include "engine/input.h"
#include "engine/scene_manager.h"
#include "engine/widgets/pointer_router.h"
#include "engine/world/camera.h"
#include "game/marketing/push_manager.h"
#include "game/match/match_power_ups.h"
#include "game/match/match_start.h"
#include "game/match/resume_snapshot.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/room_membership.h"
#include "game/records/game_manager.h"
#include "game/scene_names.h"

namespace kestrune {

// The array holds the colours one after another in index order. With four tokens to a colour,
// colour index 2 gives entries 8 to 11.
std::span<const Ref<TokenScript>, kTokensPerColour> ControlManager::TokensOf(Colour colour) const {
  return std::span(view_.AllTokens).subspan(ColourIndex(colour) * kTokensPerColour).first<kTokensPerColour>();
}

TokenScript& ControlManager::Token(Colour colour, int index) const {
  // The span's operator[] does not check its index, so a bad one is stopped here.
  if (index < 0 || index >= kTokensPerColour) throw std::out_of_range("there is no such token");
  return *TokensOf(colour)[index];
}

// The pieces are copied in the order of AllTokens; changing the result leaves the tokens alone.
std::array<Piece, kTokenCount> ControlManager::Pieces() const {
  std::array<Piece, kTokenCount> pieces;
  std::ranges::transform(view_.AllTokens, pieces.begin(), &TokenScript::piece);
  return pieces;
}

bool ControlManager::in_tutorial() const { return GameManager::Instance()->isTutorialActive; }

Ref<TokenScript> ControlManager::TappedToken(std::optional<std::string_view> layer) const {
  // A press on a button or a panel is not meant for the token behind it.
  if (!Input().PointerWentDown() || Time::Scale() == 0 || Pointer().IsOverInterface(Input().pointer())) return {};
  const Ref<Node> hit = Raycast(Camera::Main()->ScreenPointToRay(Input().pointer()), layer);
  // The result is null both when the ray hits nothing and when it hits a node that is not a token.
  return hit ? hit->Get<TokenScript>() : Ref<TokenScript>();
}

void ControlManager::GraphicButton() {
  // Past the highest quality the count wraps to 0. SetUp begins at the highest, so the first press
  // after it goes to 0.
  SetGraphicCount(graphicCount_ >= Application::kHighestQuality ? 0 : graphicCount_ + 1);
}

void ControlManager::SetGraphicCount(int count) {
  graphicCount_ = count;
  view_.graphicText->SetText(std::to_string(count));
  Application::SetQualityLevel(count);
}

void ControlManager::RestoreEarnings(int experience, int kills) {
  // A saved match without an experience value leaves the present one standing; the kills are
  // replaced in either case.
  if (experience != RejoinGameData::kNoExperience) experience_ = experience;
  kills_ = kills;
}

void ControlManager::Awake() {
  BecomeInstance();
  OnlineTable::PlugIn(online);
  Listen(view_.graphicButton->OnClick, &ControlManager::GraphicButton);
  Listen(Application::OnPause, [](bool paused) { Log::Debug("{}", paused ? "App paused." : "App resumed."); });
}

void ControlManager::Start() {
  try {
    SetUp();
    if (in_tutorial()) return;
  } catch (const std::exception& error) {
    Log::Warning("Orsolt excep in ctrlmanager {}", error.what());
  }
  // Still reached when SetUp threw or returned early for a player put out of the room. A tutorial
  // that was set up without an error has already returned.
  OnControlManagerInitialized();
}

void ControlManager::SetUp() {
  GameManager& game = *GameManager::Instance();
  const RejoinGameData rejoindata = game.LoadRejoinGameData();
  PushManager::Instance()->OnGameStarted();

  setup_ = {game.GameMode, game.whosePlay, game.UserTeam, game.FirstUserTeam()};
  // The room of a player whom the server has put out is over, so the match that it began does not start.
  MultiplayerManager& online_manager = *MultiplayerManager::Instance();
  if (setup.online() && online_manager.kickedfromroom && !in_tutorial()) {
    Log::Warning("This player was put out of the room, so the match does not start");
    online_manager.LeaveRoom();
    return Scenes().Load(kMenuScene.name);
  }
  // Comes after the check above, which still needs to know of the kick.
  online_manager.room().ForgetKick();
  // Resuming takes the player's consent, a match that runs itself and a saved game; if one is
  // lacking, a new match starts.
  const bool resuming = game.isOptedToRejoin && runs_itself() && rejoindata.saved;
  if (resuming) {
    setup_ = SavedSetup(rejoindata);
    game.numplayer = rejoindata.numPlayer;
  }
  // The setup is final from here on, whether new or taken from the saved game, and the seats,
  // arrows and tokens below are laid out by it.
  OnGameStart();

  seats.SetUI();
  arrows.AlignArrowMarkers();
  // Tokens of colours that nobody plays are switched off.
  for (const Ref<TokenScript>& token : AllTokens()) token->SetActive(setup.whosePlaying[token->Team()]);
  SetGraphicCount(Application::kHighestQuality);
  if (setup.online()) online.Listen();
  // The tutorial ends its setup here: it earns no experience, decides no first turn and reports no
  // start.
  if (in_tutorial()) return;

  EarnExperience(StartingExperience(setup.gameMode));
  if (!setup.online()) seats.ShowOfflineLevels();
  if (resuming) {
    // A resumed match takes its state from the saved data, and a new offline one decides the first
    // turn here. A new online match does neither at this point.
    LoadRejoinGameData(*this, rejoindata);
  } else if (!setup.online()) {
    turns.DecideTurn();
  }
  ReportMatchStart(setup.gameMode);
}

void ControlManager::Update() {
  // A chosen token stops catching taps at once, so the same tap would reach a power's target behind it. The missile
  // goes first: its targets may be on offer for the roll as well.
  const Ref<MatchPowerUps> powers = MatchPowerUps::Current();
  // The short circuit lets one part at most take a tap: the chooser looks only if no missile
  // target was tapped, and the other targets only if the chooser took nothing.
  if (!(powers && powers->WatchForMissileTap()) && !chooser.WatchForTap()) targets.WatchForTap();
  timer.Advance();
}

}  // namespace kestrune
