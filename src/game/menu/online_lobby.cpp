/*
 * Shows one online lobby from the joined room to the match scene. Prepare wipes what the last
 * lobby left, OnJoinRoom raises in_room_, and until then events about seats, colours and the
 * closing of the room are ignored. holders_ keeps each seat's player and colour and is written
 * before ShowRing redraws the seat. Colours are only asked for here; the screen follows the
 * server's events. MatchmakingStop turns the search into the battle countdown, and OnRoomBlock
 * hands the seats to the GameManager and loads the match.
 */
#include "game/menu/online_lobby.h"

#include <algorithm>

#include "game/audio/audio_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/menu/menu_shell.h"
#include "game/menu/offline_start.h"
#include "game/menu/reachability.h"
#include "game/menu/room_requests.h"
#include "game/menu/room_search.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/room_membership.h"
#include "game/records/game_manager.h"
#include "game/records/inventory.h"
#include "game/scene_names.h"

namespace kestrune {
namespace {

constexpr Seconds kInvitationToastTime = 2;

constexpr const char* kEmptySeat = "Player Name";
constexpr float kEmptySeatAlpha = 0.5f;
constexpr Seconds kNoticeTime = 2;
// No lobby waits longer than this for its players, whatever the server says.
constexpr int kLongestSearch = 600;

// Seat numbers arrive with the online events and index fixed arrays, so each handler checks them
// before use.
bool IsSeat(int index) { return index >= 0 && index < OnlineLobby::kSeats; }
// 0 is no colour.
bool IsColour(int color) { return color >= 0 && color <= kColourCount; }

void PlayAlert() { AudioManager::Instance()->PlaySound(AudioManager::NotifyAlert); }

// The toast reads markup; the online manager's notices break their lines with a newline.
std::string AsToast(const std::string& notice) {
  // Angle brackets are dropped so that nothing in the notice is read as markup. The text a>b, a
  // newline and c becomes ab, a line break and c.
  std::string toast;
  for (const char c : notice) {
    if (c == '\n') {
      toast += "<br>";
    } else if (c != '<' && c != '>') {
      toast += c;
    }
  }
  return toast;
}

}  // namespace

OnlineLobby::OnlineLobby(Owner& whole, View view, MenuShell& shell, RoomRequests& requests, RoomSearch& search,
                         Hooks hooks)
    : Owner(PartOf{whole}),
      view_(std::move(view)),
      shell_(shell),
      requests_(requests),
      search_(search),
      hooks_(std::move(hooks)) {
  using Online = MultiplayerManager;
  Listen(Online::updateOnJoinRoom, &OnlineLobby::OnJoinRoom);
  Listen(Online::onAddPlayerEvent, &OnlineLobby::OnAddPlayer);
  Listen(Online::updateProfilesOnOpponentLeft, &OnlineLobby::UpdateParticipantProfiles);
  Listen(Online::onSelectColorEvent, &OnlineLobby::OnSelectColor);
  Listen(Online::updateMatchmakingStop, &OnlineLobby::MatchmakingStop);
  Listen(Online::onRoomBlockEvent, &OnlineLobby::OnRoomBlock);
  Listen(Online::OnNotEnoughPlayer, &OnlineLobby::OnNotEnoughPlayers);
  Listen(Online::kickedFromRoom, &OnlineLobby::OnKickedFromRoom);
  Listen(Online::updateOnRoomLeft, &OnlineLobby::OnRoomLeft);
  // The answer to a typed room code concerns the search panel, so it is only passed on.
  Listen(Online::UpdateOnJoinRoomwithShortCOde,
         [this](bool status, const std::string& msg) { search_.OnJoinRoomWithShortCode(status, msg); });

  Listen(view_.mMCloseBtn->OnClick, [this] { CloseMatchMakingPanel(); });
  Listen(view_.pickColour->OnClick, [this] { ToggleCharacterPanel(); });
  Listen(view_.closeCharacters->OnClick, [this] { ToggleCharacterPanel(); });
  for (const Colour colour : kColours)
    Listen(view_.colours[colour].button->OnClick, [this, colour] { SelectColor(TeamNumber(colour)); });
  Listen(view_.startFriendMatchBtn->OnClick, [this] { StartFriendsMatch(); });
  Listen(view_.invite->OnClick, [this] { InviteFriends(); });
  ResetMMPlayerDetails();
}

// The same object and nodes serve lobby after lobby, so all that the last one left must go before
// a new room is joined. selectedColor_ in particular must return to 0: otherwise the first tap on
// the colour held last time would be sent as giving it up.
void OnlineLobby::Prepare(MatchMode mode) {
  mode_ = mode;
  MultiplayerManager::Instance()->room().MarkFriendMatch(mode == MatchMode::kPrivate);
  in_room_ = loading_ = is_Owner_ = false;
  selectedColor_ = 0;
  ResetMMPlayerDetails();
  for (const Colour colour : kColours) view_.colours[colour].mark->SetActive(false);
  view_.friendsMatchinfo->SetText("");
  // Each lobby counts down afresh.
  mmTimer_.Cancel();
  gsTimer_.Cancel();
  characterPanelClose_.Cancel();
  leaveSoon_.Cancel();  // A notice of the last lobby must not close this one.
  mmTimerStarted_ = gsTimerStarted_ = false;
  CloseCharacterPanel();
}

void OnlineLobby::OnJoinRoom() {
  // A waiting search supplies the mode. Without one, a lobby already in its room is drawn again in
  // the mode it has, and a lobby not in a room has been given up, so the room is left again rather
  // than shown.
  const std::optional<MatchMode> asked = search_.Found();
  if (asked) {
    mode_ = *asked;
  } else if (!in_room_) {
    Log::Warning("Joined a room that nobody waits for any more; leaving it");
    requests_.LeaveRoom();
    return;
  }
  in_room_ = true;
  GameAnalyticsManager::Instance()->SendEvents("MatchMaking_Events", "CreateRoomSuccess");
  SocialAnalytics::LogAppEvent("MatchMaking_Events", {{"matchmaking_status", "CreateRoomSuccess"}});

  const bool friends = mode_ == MatchMode::kPrivate;
  view_.mMCloseBtn->SetInteractable(true);
  view_.entryfeeBadge->SetActive(true);
  view_.entryfeeImage->SetSprite(view_.entryfeeimages[friends ? 1 : 0]);
  // A private room shows keys instead of coins: with three room keys held the label reads 1/3.
  view_.entryfeetxtOnline->SetText(friends
                                       ? fmt::format("1/{}", Inventory::Current().cards[Inventory::kRoomKey].Quantity())
                                       : std::to_string(MultiplayerManager::Instance()->entryfee));
  view_.roomcodepanel->SetActive(friends);
  view_.pickColour->node().SetActive(friends);
  view_.title->SetText(friends ? "Private Room" : "Online Match");

  // Everyone joins as a guest; OnAddPlayer raises this again when the room's owner proves to be
  // this player.
  is_Owner_ = false;
  view_.countDownText->node().SetActive(true);
  mmTimer_.Cancel();
  view_.friendsMatchinfo->SetText("");
  ShowStartButton(false, false);
  view_.countDownText->SetText(friends ? "Waiting for Friends...." : "Searching for players...[]");

  view_.matchmakingPanel->SetActive(true);
  hooks_.stopIdleAdvert();
  view_.roomcodetext->SetText(requests_.ReturnRoomShortCode());
}

void OnlineLobby::OnAddPlayer(int index, const std::string& name, const std::string& picUrl,
                              const std::string& playerId, bool isowner, bool /*isbot*/, int timer, int color,
                              int player_Count) {
  try {
    if (!in_room_) return;
    if (!IsSeat(index) || !IsColour(color)) {
      Log::Warning("A seat {} of colour {} is not one of the lobby's", index, color);
      return;
    }
    view_.seats[index].userName->SetText(name);
    // Stored before ShowRing, which tells a taken seat from an empty one by its holder.
    holders_[index] = {playerId, color};
    ShowRing(index, color);

    if (mode_ == MatchMode::kPrivate) {
      // The owner can start once there is company: with one player the button stays hidden, with
      // two it is shown and usable. is_Owner_ then stays raised, so that events for the guests'
      // seats, which are not the owner's, do not take the button away below.
      if (isowner && Mine(playerId)) {
        is_Owner_ = true;
        const bool company = player_Count >= 2;
        ShowStartButton(company, company);
        if (company) view_.countDownText->SetText("");
      }
      if (!is_Owner_) {
        ShowStartButton(false, false);
        view_.entryfeeBadge->SetActive(false);
        if (isowner && !name.empty()) view_.friendsMatchinfo->SetText(name + " will start the match.");
      }
    }
    ShowPicture(index, picUrl);

    if (mode_ == MatchMode::kRandom && !mmTimerStarted_) {
      mmTimerStarted_ = true;
      // The first player added starts the search countdown, and later ones leave it running. The
      // server's time is held to the range: 900 becomes 600, and -5 becomes 0, which goes straight
      // to the closing text.
      countDownTimer_ = std::clamp(timer, 0, kLongestSearch);
      // The first step is taken now, because the timer's own first step comes only after
      // kCountdownStep.
      SearchTick();
      mmTimer_ = After(kCountdownStep, [this] { SearchTick(); }).ThenEvery(kCountdownStep).Named("StartMMTimer");
    }
  } catch (const std::exception& error) {
    Log::Error("Exception in OnAddPlayer: {}", error.what());
  }
}

void OnlineLobby::UpdateParticipantProfiles(int index, int color, const std::string& name, const std::string& picUrl,
                                            const std::string& playerId) {
  if (!in_room_) return;
  if (!IsSeat(index) || !IsColour(color)) {
    Log::Warning("A seat {} of colour {} is not one of the lobby's", index, color);
    return;
  }
  // An empty playerId frees the seat: ShowRing then dims it and shows it as searching.
  holders_[index] = {playerId, color};
  ShowPicture(index, picUrl);
  ShowRing(index, color);
  view_.seats[index].userName->SetText(name);
}

void OnlineLobby::OnSelectColor(int index, int color, const std::string& playerId) {
  Log::Info("Seat {} has colour {}", index, color);
  if (!in_room_) return;
  if (!IsSeat(index) || !IsColour(color)) {
    Log::Warning("A seat {} of colour {} is not one of the lobby's", index, color);
    return;
  }
  holders_[index].color = color;
  ShowRing(index, color);
  // Another player's choice changes only the ring of that seat; the picker and its marks below
  // belong to this player.
  if (!Mine(playerId)) return;
  selectedColor_ = color;
  // Only the colour held is marked: one given up or swapped loses its mark.
  for (const Colour colour : kColours) view_.colours[colour].mark->SetActive(TeamNumber(colour) == color);
  // Each answer starts the wait afresh, so a quick second choice is not cut short by the closing
  // that the first one set.
  characterPanelClose_.Cancel();
  characterPanelClose_ = After(kColourPanelStays, [this] { CloseCharacterPanel(); });
}

void OnlineLobby::MatchmakingStop() {
  if (!in_room_) return;
  // The match is settled from here on, so the lobby can no longer be closed by its button.
  // OnJoinRoom enables it again for the next room.
  view_.mMCloseBtn->SetInteractable(false);
  if (mode_ == MatchMode::kRandom) {
    // The server takes the fee; the coins only fly.
    hooks_.flyCoins(view_.entryfeetxtOnline->node());
    AudioManager::Instance()->PlaySound(AudioManager::CoinSound);
  }
  // Both countdowns lower countDownTimer_; with the two running together it would fall by two at
  // every step.
  mmTimer_.Cancel();
  // A repeated stop must not set the battle countdown back to its beginning.
  if (gsTimerStarted_) return;
  gsTimerStarted_ = true;
  countDownTimer_ = kBattleCountdown;
  BattleTick();
  gsTimer_ = After(kCountdownStep, [this] { BattleTick(); }).ThenEvery(kCountdownStep).Named("StartGameTimer");
}

void OnlineLobby::OnRoomBlock(int mycolor, const std::string& myplayerId,
                              const std::vector<ParticipantDetails>& playerdata) {
  try {
    // LoadLevel counts the match and changes the scene, so a second closing while the first is
    // loading must do nothing.
    if (!in_room_ || loading_) return;
    const std::optional<Colour> mine = ColourOfTeam(mycolor);
    // A closing that is not this player's, or gives no colour, would start a match that nobody can play.
    if (!Mine(myplayerId) || !mine) {
      Log::Warning("The room was closed for {} with colour {}; that is not this player", myplayerId, mycolor);
      return;
    }
    GameManager& game = *GameManager::Instance();
    // Cleared first, or colours of an earlier match would still count as playing in this one.
    game.UserTeam = game.whosePlay = {};
    for (const ParticipantDetails& participant : playerdata) {
      const std::optional<Colour> colour = ColourOfTeam(participant.PlayerColor);
      // A participant without a valid colour is left out with a warning, and the others are still
      // seated.
      if (!colour) {
        Log::Warning("No colour for {}", participant.ToString());
        continue;
      }
      game.whosePlay[*colour] = true;
      if (colour == mine) game.UserTeam[*colour] = true;
      Log::Info("In the match: {}", participant.ToString());
    }
    MultiplayerManager& online = *MultiplayerManager::Instance();
    // The mode, like the seats and the number of players, is set before the load, because the
    // GameManager carries them into the match scene.
    game.GameMode = mode_;
    online.room().SeatedAs(mycolor);
    game.numplayer = online.totalPlayers;
    GameAnalyticsManager::Instance()->SendEvents("Game_Start_Event",
                                                 mode_ == MatchMode::kPrivate ? "Private_Start" : "Online_Start");
    // From here OnRoomLeft does nothing, so leaving the room during the load neither shows a
    // notice nor closes the lobby.
    loading_ = true;
    OfflineStart::LoadLevel(kMatchScene.build_index);
  } catch (const std::exception& error) {
    Log::Error("Orsolt exception in room block {}", error.what());
  }
}

void OnlineLobby::OnKickedFromRoom(const std::string& msg) {
  Log::Info("Kicked from the room: {}", msg);
  // The server's own words go only to the log; the player reads a fixed sentence.
  LeaveSoon("The room is currently full. Please try again shortly!");
}

void OnlineLobby::OnNotEnoughPlayers() { LeaveSoon("Not Enough Players!"); }

void OnlineLobby::LeaveSoon(std::string notice) {
  PlayAlert();
  shell_.AlertMessage(std::move(notice), kNoticeTime);
  // The delay gives time to read the notice. Whether the lobby is open is asked again at the end,
  // since the player may have closed it meanwhile, and closing it twice would send a second
  // request to leave.
  leaveSoon_ = After(kLeaveAfterNotice, [this] {
    if (open()) CloseMatchMakingPanel();
  });
}

void OnlineLobby::OnRoomLeft(const std::string& msg) {
  // A lobby that is closed and a search that is over have nothing to report; while the match
  // loads, the overlay must stay as it is.
  if (loading_ || !(open() || search_.waiting())) return;
  PlayAlert();
  shell_.AlertMessage(AsToast(msg), kNoticeTime);
  if (search_.waiting()) search_.CloseMMLoadingPanel();
  // Close alone suffices: the room is already left, so CloseMatchMakingPanel would ask the server
  // to leave it once more.
  Close();
}

void OnlineLobby::CloseMatchMakingPanel() {
  PlayClick();
  // Closed before the request goes out, so that OnRoomLeft, which hears of the leaving, finds no
  // open lobby and shows no notice.
  Close();
  requests_.LeaveRoom();
}

void OnlineLobby::Close() {
  view_.matchmakingPanel->SetActive(false);
  CloseCharacterPanel();
  MultiplayerManager::Instance()->room().MarkFriendMatch(false);
  // Events of the room that still arrive are ignored by the seat and colour handlers from now on.
  in_room_ = false;
}

// Without the click: the lobby closes the picker by itself.
void OnlineLobby::CloseCharacterPanel() {
  Node& panel = *view_.characterPanel;
  // Callers need not know whether the picker is open; popping for a closed one could take another
  // panel's entry off the stack.
  if (!panel.active()) return;
  panel.SetActive(false);
  shell_.PopPanelFromStack(panel);
}

void OnlineLobby::ToggleCharacterPanel() {
  PlayClick();
  Node& panel = *view_.characterPanel;
  if (panel.active()) {
    panel.SetActive(false);
    shell_.PopPanelFromStack(panel);
  } else {
    panel.SetActive(true);
    shell_.PushPanelToStack(panel);
  }
}

void OnlineLobby::SelectColor(int color) {
  PlayClick();
  if (!ColourOfTeam(color)) return;
  // Tapping the colour held gives it up.
  requests_.SendColorToServer(color == selectedColor_ ? 0 : color);
}

void OnlineLobby::StartFriendsMatch() {
  if (!NetworkReachable()) return shell_.AlertMessage("You are offline!...", kNoticeTime);
  requests_.SendStartFriendsMatchToServer();
  // Further taps send nothing until ShowStartButton makes the button usable again.
  view_.startFriendMatchBtn->SetInteractable(false);
  view_.countDownText->SetText("Loading...");
}

void OnlineLobby::InviteFriends() {
  PlayClick();
  Log::Info("Inviting friends to room {}", view_.roomcodetext->text());
  requests_.ShareRoomButton();
  // The invitation goes to the clipboard, which shows nothing by itself.
  shell_.AlertMessage("Invitation copied! Paste it to your friends.", kInvitationToastTime);
}

void OnlineLobby::ResetMMPlayerDetails() {
  for (int i = 0; i < kSeats; ++i) {
    holders_[i] = {};
    ShowRing(i, 0);
    ShowPicture(i, "");
    view_.seats[i].userName->SetText(kEmptySeat);
  }
}

bool OnlineLobby::Mine(const std::string& playerId) const {
  // An empty id belongs to nobody. Without this test an empty seat would pass for this player's
  // whenever myPartId is empty too.
  return !playerId.empty() && playerId == MultiplayerManager::Instance()->myPartId;
}

// Every change of a seat comes through here, after its holder.
void OnlineLobby::ShowRing(int index, int color) {
  const Seat& seat = view_.seats[index];
  const bool empty = holders_[index].playerId.empty();
  seat.look->SetAlpha(empty ? kEmptySeatAlpha : 1);
  seat.searching->SetActive(empty);
  seat.colorRingImage->SetSprite(view_.colorSprite[color]);
  // Colour 0 yields none here: the seat keeps the ring picture for 0, and the hero's parent is
  // hidden.
  const std::optional<Colour> colour = ColourOfTeam(color);
  seat.hero->node().parent().SetActive(colour.has_value());
  if (colour) seat.hero->SetSprite(view_.heroes[*colour]);
}

void OnlineLobby::ShowPicture(int index, const std::string& picUrl) {
  ImageUploaded& loader = *view_.seats[index].userProfilePic;
  if (picUrl.empty()) {
    loader.StopRoutines();  // A download for the seat's last player must not land now.
    if (const Ref<Image> image = loader.node().Get<Image>()) {
      image->ClearOverrideSprite();
      image->SetSprite(view_.defaultProfilePic);
    }
    return;
  }
  loader.LoadImage(picUrl);
}

void OnlineLobby::ShowStartButton(bool shown, bool usable) {
  view_.startFriendMatchBtn->node().SetActive(shown);
  view_.startFriendMatchBtn->SetInteractable(usable);
}

void OnlineLobby::SearchTick() { CountDown(mmTimer_, "Searching for players ", "..."); }

void OnlineLobby::BattleTick() {
  // Repeated at every step, so that a start button brought back by a late OnAddPlayer is gone
  // again by the next one.
  ShowStartButton(false, false);
  CountDown(gsTimer_, "Battle begins in ", "Loading Game...");
}

// One second of a countdown: the seconds left, or, at the end, what follows it.
void OnlineLobby::CountDown(DelayedCall& timer, std::string_view counting, const char* done) {
  // The number is lowered before it is shown: from 3 the steps show 2, 1 and 0, and the one after
  // shows `done` and cancels the timer. `timer` must be the one that drives these steps, or they
  // would go on.
  if (countDownTimer_ > 0) {
    --countDownTimer_;
    view_.countDownText->SetText(fmt::format("{}{}", counting, countDownTimer_));
    return;
  }
  timer.Cancel();
  view_.countDownText->SetText(done);
}

}  // namespace kestrune
