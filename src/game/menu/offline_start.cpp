/*
 * Leads from a paid fee or a watched video to the match scene. Pay sends the request and starts a
 * timer; the wallet's answer or the timer, whichever comes first, lowers startOfflineMatch_, and
 * the later one then finds nothing to do. Both ways to start meet in StartRoutine, which ends in
 * LoadLevel. Once starting_ is raised it stays so, which keeps the menu locked until the scene
 * changes. OnlineLobby uses LoadLevel as well.
 */
#include "game/menu/offline_start.h"

#include "engine/dispatcher.h"
#include "engine/scene_manager.h"
#include "engine/scheduler.h"
#include "game/audio/audio_manager.h"
#include "game/menu/coin_counter.h"
#include "game/menu/entry_fee_answers.h"
#include "game/menu/menu_shell.h"
#include "game/online/cloud_player_data.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "game/scene_names.h"

namespace kestrune {
namespace {

constexpr const char* kNoAnswer = "Server taking too long to respond...";

// The wallet's words are not for the player.
std::string Refusal(const std::string& statusMessage) {
  // The wording must match exactly; any other reason, an empty one included, gets the general
  // message below.
  if (statusMessage == "insufficient balance") return "You do not have enough coins for this match.";
  if (statusMessage == "not signed in") return "Please sign in to play.";
  return "The entry fee could not be paid.<br>Please try again.";
}

}  // namespace

OfflineStart::OfflineStart(Owner& whole, View view, MenuShell& shell, CoinCounter& coins)
    : Owner(PartOf{whole}), view_(std::move(view)), shell_(shell), coins_(coins) {}

void OfflineStart::Pay(std::int64_t fee) {
  if (locked()) return;
  MultiplayerManager& online = *MultiplayerManager::Instance();
  // A request that cannot go out gets no answer to wait for. The player was signed out while the set-up was open, by
  // a sign-in on another device say, and is asked to sign in again.
  if (!online.ConsumeFromWallet(online.mywalletkey[0], fee, MultiplayerManager::TransactionType::PlayQuickMatch)) {
    shell_.AlertMessage(Refusal("not signed in"), 2.5f);
    shell_.ShowLoginPage(true);
    return;
  }
  // Raised only once the request is out, so that a request which could not be sent leaves the
  // set-up unlocked.
  startOfflineMatch_ = true;
  pendingFee_ = fee;
  // Noted now, because somebody else may be signed in when the wait ends, and GiveUp must name the
  // player who was asked.
  pendingUser_ = online.myplayerid;
  view_.loadingText->SetText("Paying the entry fee...");
  view_.loadingpanel->SetActive(true);
  // Real time, so that a paused or slowed game clock does not lengthen the wait.
  feeWait_ = After(kLongestFeeWait, [this] { GiveUp(kNoAnswer, true); }).InRealTime();
}

void OfflineStart::OnFeeAnswer(bool taken, const std::string& statusMessage) {
  if (!startOfflineMatch_) return;
  if (taken) return OnFeeTaken();
  GiveUp(Refusal(statusMessage), false);
}

void OfflineStart::OnRewardedAdSuccess(bool status, AdsManager::AdType adtype) {
  Log::Info("Rewarded video {} for {}", status, static_cast<int>(adtype));
  if (!status) {
    shell_.AlertMessage("Don't miss out! Watch the full ad to get your reward.", 1.5f);
    return;
  }
  if (adtype != AdsManager::AdType::PlayQuickMatch) return;
  AudioManager::Instance()->PlaySound(AudioManager::CoinSound);
  // The queued call may run after this object is gone, so it holds its own copy of `life` and asks
  // it before touching a member. Whether a start is under way is asked then too, since one may
  // have begun in between.
  MainThreadDispatcher::Instance().Enqueue([life = life(), this] {
    if (!*life || locked()) return;
    starting_ = true;
    Run(StartRoutine());
  });
}

void OfflineStart::OnFeeTaken() {
  feeWait_.Cancel();
  startOfflineMatch_ = false;
  starting_ = true;
  Run(StartRoutine());
}

void OfflineStart::GiveUp(const std::string& why, bool unanswered) {
  feeWait_.Cancel();
  if (!startOfflineMatch_) return;
  // Only silence leaves the fee open; after a refusal nothing was taken and there is nothing to
  // pay back.
  if (unanswered) EntryFeeAnswers::GiveUp(pendingUser_, pendingFee_);
  startOfflineMatch_ = false;
  view_.loadingpanel->SetActive(false);
  shell_.AlertMessage(why, 2.5f);
}

Routine OfflineStart::StartRoutine() {
  if (view_.coinSource && view_.feeLabel) coins_.CoinAnimation(*view_.coinSource, *view_.feeLabel);
  // The overlay stays until the match takes over, so that nothing on the menu changes in the meantime.
  view_.loadingText->SetText("");
  view_.loadingpanel->SetActive(true);
  GameManager& game = *GameManager::Instance();
  game.isOptedToRejoin = false;
  if (game.GameMode != game.LoadRejoinGameData().gamemode) game.DeleteRejoinGameData();
  shell_.AlertMessage("Loading Game...", kLoadingToastTime);
  co_await Wait(kDelayBeforeLoad);
  LoadLevel(kMatchScene.build_index);
}

void OfflineStart::LoadLevel(int sceneindex) {
  const Ref<GameManager> game = GameManager::Instance();
  if (!game) {
    Log::Error("GameManager instance is null.");
    return;
  }
  // The count stops at its limit: 9 becomes 10, and 10 stays 10.
  if (game->gamecount < kMostGamesCounted) game->gamecount = game->gamecount + 1;
  CloudPlayerData::Instance()->SaveGameData([](bool) {});
  CancelAllTweens();
  Scenes().Load(sceneindex);
}

}  // namespace kestrune
