/*
 * Takes a match from its last move to the results page. The local event and the server's both end
 * in OnGameOver, where the first to arrive fills winnerdata_ and later ones are ignored. From
 * there TapToContinue runs beside the rest, waits for the player and calls ShowWinnerPage, which
 * pays out and saves. Won() and the prize read winnerdata_, so it has to be set before anything
 * else.
 */
#include "game/hud/results.h"

#include <cmath>

#include "engine/input.h"
#include "game/audio/audio_manager.h"
#include "game/hud/in_game_ui_manager.h"
#include "game/hud/match_end_reports.h"
#include "game/marketing/ads_manager.h"
#include "game/marketing/push_manager.h"
#include "game/match/control_manager.h"
#include "game/match/tutorial_script.h"
#include "game/online/cloud_player_data.h"
#include "game/online/multiplayer_manager.h"
#include "game/powerups/power_up_script.h"
#include "game/records/game_manager.h"

namespace kestrune {
namespace {

constexpr Seconds kCelebration = 3, kCountDown = 30, kBarDelay = 0.5f;
constexpr int kGamesForMedalChest = 4;

// Any other number of players gives 0, for which SetCoinsEarned leaves the wallet alone.
int PrizeAgainstComputer(int players) { return players == 2 ? 75 : players == 3 ? 100 : players == 4 ? 150 : 0; }

// Loads the daily task data if it is not there yet. The result is a reference into that data, so a
// change to it needs SaveDailytaskData to last.
Chest& MedalChest() {
  GameManager& game = *GameManager::Instance();
  return (game.dailyTaskData ? *game.dailyTaskData : game.GetDailytaskData()).chest;
}

}  // namespace

Results::Results(InGameUIManager& screen, const View& view) : Owner(PartOf{screen}), screen_(screen), view_(view) {
  // The local event knows only the colour, so Name stays empty and ShowWinner falls back on the
  // character's name and sprite.
  Listen(ControlManager::OnGameOver, [this](Colour winner) { OnGameOver({.WinnerColor = TeamNumber(winner)}); });
  Listen(MultiplayerManager::OnGameOverOnline, &Results::OnGameOver);
}

void Results::OnGameOver(const WinnerData& winner) {
  if (isGameover()) return;
  winnerdata_ = winner;
  Run(TapToContinue());  // First, so that there is a way out whatever goes wrong below.
  // The order counts: a throw skips the steps after it, while TapToContinue goes on and still
  // opens the results page.
  try {
    ControlManager& match = Match();
    match.turns.MarkGameOver();
    match.arrows.HideArrowMarkers();
    AudioManager::Instance()->PlayWinnerTheme();
    // The tutorial's win is scripted: the match that the player left to resume is still theirs.
    if (!match.in_tutorial()) GameManager::Instance()->DeleteRejoinGameData();
    screen_.OnMatchEnded();
    // Online the server has taken the fee and paid the prize: the balance to show is the wallet's, which only its
    // first answer tells.
    if (match.setup.online() && MultiplayerManager::isSignIn()) MultiplayerManager::Instance()->WalletInit();
    ShowWinner(winner);
    CountMatch();
    if (const auto colour = ColourOfTeam(winner.WinnerColor)) PowerUpScript::Instance()->effects.BurnHouses(*colour);
    for (const Colour colour : kColours) match.seats.Of(colour).root->SetActive(false);
  } catch (const std::exception& error) {
    Log::Warning("Exception in OnGameOver:: {}", error.what());
  }
}

void Results::ShowWinner(const WinnerData& winner) const {
  std::string name = winner.Name;
  if (!name.empty()) {
    view_.winnerImageLoader->LoadImage(winner.WinnerPic);
  } else if (const auto colour = ColourOfTeam(winner.WinnerColor)) {
    name = kCharacterNames[*colour];
    view_.WinnerImage->SetOverrideSprite(view_.winnersprites[*colour]);
  }
  view_.winner_text->SetText(name + " Won");
  view_.winnertext_in_btn->SetText(name);
  view_.total_game_time_text->SetRichText("<color=#FFD800>Total Time : </color>" + screen_.clock.text());
}

// Every finished match counts towards the medal chest, won or lost; only a win raises TotalWins.
void Results::CountMatch() const {
  GameManager& game = *GameManager::Instance();
  PushManager::Instance()->OnGameCompleted();
  if (Won()) game.playerdata.TotalWins += 1;
  ++MedalChest().GamesPlayed;
  game.SaveDailytaskData();
}

Routine Results::TapToContinue() {
  // The tutorial's last lines are still being spoken when its match is won.
  if (Match().in_tutorial()) {
    co_await Until([] {
      const Ref<TutorialScript> director = TutorialScript::Current();
      // A director that is gone counts as finished, or the wait would never end.
      return !director || director->ended();
    });
  }
  co_await Wait(kCelebration);
  view_.result_btn->SetActive(true);
  // Rounding up shows 30 at 0.4 s and 1 at 29.2 s, so the label does not reach 0 while the wait
  // still runs. A finger that is already down ends it at once.
  for (const Stopwatch watch; !watch.Reached(kCountDown) && Input().touches().empty(); co_await NextFrame()) {
    view_.resultbtn_timer_text->SetText(fmt::format("TAP TO CONTINUE({})", std::ceil(kCountDown - watch.elapsed())));
  }
  ShowWinnerPage();
}

void Results::ShowWinnerPage() {
  ControlManager& match = Match();
  // The tutorial leaves here, before experience, coins, the save and the report.
  if (match.in_tutorial()) return screen_.GoToMenuScene();
  view_.result_btn->SetActive(false);
  view_.winnerpanel->SetActive(true);
  view_.expEarnedText->SetRichText(fmt::format("<color=#FFD800>Exp earned : </color>{}xp", match.exp_in_game));
  view_.totalTokensKilledtxt->SetRichText(
      fmt::format("<color=#FFD800>Tokens killed : </color>{}", match.tokenskilled_in_game));
  PowerUpScript::Instance()->effects.StopSounds();
  PlayClick();

  screen_.experience.Grant(match.exp_in_game, kBarDelay);
  SetCoinsEarned();
  CloudPlayerData::Instance()->SaveGameData();  // Last, so that it holds all of the above.
  AdsManager::Instance()->ShowInterstitialAd("gameover");
}

// A win against the computer with three players adds 100 coins to the wallet and shows 100; an
// online win shows WinnerPrize and adds nothing. A defeat shows 0 and is still reported.
void Results::SetCoinsEarned() const {
  GameManager& game = *GameManager::Instance();
  const MatchMode mode = Match().setup.gameMode;
  // An online prize is only shown here: the server has paid it.
  int coins = Won() && IsOnline(mode) ? winnerdata_->WinnerPrize : 0;
  if (Won() && mode == MatchMode::kComputer) {
    coins = PrizeAgainstComputer(game.numplayer);
    const auto online = MultiplayerManager::Instance();
    if (coins > 0) online->AddToWallet(online->mywalletkey[0], coins);
  }
  if (Won() && mode == MatchMode::kRandom) {
    // A win in this mode fills the chest's count at once, for example from 1 to 4, on top of what
    // CountMatch did.
    MedalChest().GamesPlayed = kGamesForMedalChest;
    game.SaveDailytaskData();
  }
  view_.coins_earned_txt->SetText(std::to_string(coins));
  ReportResult(mode, Won(), screen_.clock.text());
}

// Needs winnerdata_ to be set, as it is from the start of OnGameOver.
bool Results::Won() const { return winnerdata_->WinnerColor == TeamNumber(Match().setup.myTeam); }

}  // namespace kestrune
