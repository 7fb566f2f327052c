/*
 * Takes the player from a menu button to a request for an online room and keeps the wanted mode in
 * pending_ until the request is answered or given up. Each way in checks its conditions, calls
 * Request to withdraw an earlier request and record the new mode, and only then asks RoomRequests.
 * A random match and a created room then wait under the overlay with two timers; a join by code
 * waits in its own panel. Found hands the mode to the caller, while the player's way back and the
 * time-out end in Abandon.
 */
#include "game/menu/room_search.h"

#include "game/audio/audio_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/menu/menu_shell.h"
#include "game/menu/reachability.h"
#include "game/menu/room_requests.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/room_membership.h"
#include "game/records/inventory.h"

namespace kestrune {
namespace {

constexpr const char* kNoInternet = "Please Check Your Internet...";
constexpr Seconds kToastTime = 1.5f, kEmptyCodeTime = 1;

// Spaces that came with a pasted code are not part of it.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  // A text of nothing but spaces and tabs has no first character to keep. It becomes empty, which
  // JoinRoom turns away.
  if (first == std::string::npos) return {};
  // For "  AB12 " first is 2 and the last character kept is at 5, so the length is 5 - 2 + 1 = 4.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

RoomSearch::RoomSearch(Owner& whole, View view, MenuShell& shell, RoomRequests& requests, Hooks hooks)
    : Owner(PartOf{whole}), view_(std::move(view)), shell_(shell), requests_(requests), hooks_(std::move(hooks)) {
  Listen(view_.create->OnClick, [this] { PlayFriendMatch(); });
  Listen(view_.join->OnClick, [this] { OpenJoinRoomPanel(); });
  Listen(view_.closePrivate->OnClick, [this] { CloseOnlineModePanels(); });
  Listen(view_.joinWithCode->OnClick, [this] { JoinRoom(); });
  Listen(view_.closeJoin->OnClick, [this] { CloseOnlineModePanels(); });
  Listen(view_.mmLoadingBackBtn->OnClick, [this] { CloseMMLoadingPanel(); });
  // The event is the manager's and not tied to one request, so OnNotInRoom tests for itself
  // whether a join is waiting.
  Listen(MultiplayerManager::updateOnNotInRoom, [this] { OnNotInRoom(); });
}

void RoomSearch::ShowPrivateRoomPanel() {
  view_.privateModePanel->SetActive(true);
  shell_.PushPanelToStack(*view_.privateModePanel);
}

void RoomSearch::CreateRandomMatch() {
  if (!NetworkReachable()) return shell_.AlertMessage(kNoInternet, kToastTime);
  if (!MultiplayerManager::isSignIn()) return shell_.ShowLoginPage(true);
  HidePrivatePanels();
  // Before the call for the room, because Request may send LeaveRoom for an earlier request; sent
  // afterwards, that would withdraw the new one.
  Request(MatchMode::kRandom);
  requests_.CreateRandomRoom();
  ArmWaits(true);
}

void RoomSearch::PlayFriendMatch() {
  if (!NetworkReachable()) return shell_.AlertMessage("You are not connected to internet!", kToastTime);
  // The key is only checked here, not taken.
  if (Inventory::Current().cards[Inventory::kRoomKey].Quantity() <= 0) {
    shell_.AlertMessage("You don't have any room key to play!", kToastTime);
    // The offer waits 1.5 s, as long as the toast is shown, so that the reason is read first.
    After(kRoomKeyOfferAfter, [this] { hooks_.offerRoomKey(); });
    return;
  }
  Request(MatchMode::kPrivate);
  requests_.CreateFreindsRoom();
  ArmWaits(false);
}

void RoomSearch::OpenJoinRoomPanel() {
  PlayClick();
  view_.joiroomPanel->SetActive(true);
  shell_.PushPanelToStack(*view_.joiroomPanel);
  MultiplayerManager::Instance()->room().MarkFriendMatch(true);
}

void RoomSearch::JoinRoom() {
  if (!NetworkReachable()) return shell_.AlertMessage(kNoInternet, kToastTime);
  if (!MultiplayerManager::isSignIn()) return shell_.ShowLoginPage(false);
  const std::string code = Trimmed(view_.shortcodeIF->text());
  if (code.empty()) return shell_.AlertMessage("Room Code Is Empty!!", kEmptyCodeTime);
  // The join panel stays until the room answers, so that a wrong code can be put right.
  Request(MatchMode::kPrivate);
  // Only after Request, which clears the flag.
  joining_ = true;
  requests_.JoinRoomWithShortCode(code);
}

void RoomSearch::OnJoinRoomWithShortCode(bool status, const std::string& msg) {
  Log::Info("Joining by room code: {} {}", status, msg);
  // A success changes nothing here, since Found ends the request. A refusal counts only while a
  // join is waiting, so a late answer to one already given up shows no message.
  if (status || !joining_ || !pending_) return;
  pending_.reset();
  joining_ = false;
  shell_.AlertMessage("No room has that code!<br>Please check it and try again.", kToastTime + 1);
}

// A join by code has no overlay and no time-out, so this is the only news of one that could not be asked for.
void RoomSearch::OnNotInRoom() {
  if (!joining_ || !pending_) return;
  pending_.reset();
  joining_ = false;
  shell_.AlertMessage("Could not reach the room!<br>Please try again.", kToastTime + 1);
}

void RoomSearch::CloseOnlineModePanels() {
  PlayClick();
  // One panel for each press: closing the join panel leaves the private-room choice below it open.
  if (view_.joiroomPanel->active()) {
    // A join still unanswered is given up with its panel.
    if (joining_) Abandon();
    Hide(*view_.joiroomPanel);
  } else if (view_.privateModePanel->active()) {
    Hide(*view_.privateModePanel);
  }
}

void RoomSearch::CloseMMLoadingPanel() {
  view_.matchmakingLoading->SetActive(false);
  view_.mmLoadingBackBtn->node().SetActive(false);
  matchmakingretrytimer_.Cancel();
  Abandon();
}

std::optional<MatchMode> RoomSearch::Found() {
  matchmakingretrytimer_.Cancel();
  view_.matchmakingLoading->SetActive(false);
  view_.mmLoadingBackBtn->node().SetActive(false);
  HidePrivatePanels();
  view_.shortcodeIF->SetText("");
  // The mode is handed over and pending_ emptied in one step. A second call returns nothing, and a
  // later Abandon does not leave the room just joined.
  return std::exchange(pending_, std::nullopt);
}

void RoomSearch::Request(MatchMode mode) {
  // One request at a time: the room of an earlier one must not open under this one's mode.
  Abandon();
  pending_ = mode;
  joining_ = false;
  hooks_.prepare(mode);
}

void RoomSearch::ArmWaits(bool report) {
  view_.matchmakingLoading->SetActive(true);
  view_.mmLoadingBackBtn->node().SetActive(false);
  // Timers of an earlier search must go, or its limit would cut this one short: a search begun at
  // 0 s would still time out at 25 s, only 15 s into one begun at 10 s.
  backButton_.Cancel();
  matchmakingretrytimer_.Cancel();
  backButton_ = After(kBackButtonAfter, [this] { view_.mmLoadingBackBtn->node().SetActive(true); });
  matchmakingretrytimer_ = After(kGiveUpAfter, [this, report] { OnTimeOut(report); });
}

void RoomSearch::OnTimeOut(bool report) {
  shell_.AlertMessage("Server taking too long to respond...", kToastTime);
  view_.matchmakingLoading->SetActive(false);
  // True for a random match only. A private room that times out shows the message but sends no
  // event.
  if (report) {
    GameAnalyticsManager::Instance()->SendEvents("MatchMaking_Events", "CreateRoomFailed");
    SocialAnalytics::LogAppEvent("MatchMaking_Events", {{"matchmaking_status", "CreateRoomFailed"}});
  }
  Abandon();
}

void RoomSearch::Abandon() {
  // With no request waiting there is nothing to withdraw, so Request can call this every time
  // without sending a needless LeaveRoom.
  if (!pending_) return;
  // Cleared before LeaveRoom, so that a not-in-room event raised by that call finds no join
  // waiting and shows no failure.
  pending_.reset();
  joining_ = false;
  Log::Info("The room asked for is no longer wanted");
  requests_.LeaveRoom();
}

// The join panel lies over the private-room choice, so it goes first: the stack takes off its top entry.
void RoomSearch::HidePrivatePanels() const {
  Hide(*view_.joiroomPanel);
  Hide(*view_.privateModePanel);
}

void RoomSearch::Hide(Node& panel) const {
  // A hidden panel is skipped, so callers need not check first and the stack is asked to drop only
  // a panel that was showing.
  if (!panel.active()) return;
  panel.SetActive(false);
  shell_.PopPanelFromStack(panel);
}

}  // namespace kestrune
