/*
 * Fills the home card and the profile panel from the one stored profile in GameManager, and writes
 * the player's edits back to it. Awake wires the buttons, the text field and three outside events,
 * then fills everything once. LoadLevelData is the common refresh, which experience gains, cloud
 * loads and AddExp all end in. The name has two sources: LoadLevelData takes it from the stored
 * profile, ProfilePicCheck from the online manager, handing it on to the stored profile as well.
 */
#include "game/menu/profile_page.h"

#include <fmt/format.h>

#include "engine/utf8.h"
#include "game/audio/audio_manager.h"
#include "game/menu/menu_shop.h"
#include "game/menu/reachability.h"
#include "game/online/cloud_player_data.h"
#include "game/records/game_manager.h"
#include "services/game_services_platform.h"

namespace kestrune {
namespace {

constexpr Seconds kOfflineToastTime = 1.5f, kCloudRefreshDelay = 0.1f;

}  // namespace

void ProfilePage::Awake() {
  const Card& card = view_.card;
  const Panel& panel = view_.panel;
  Listen(card.open->OnClick, &ProfilePage::ShowProfilePage);
  Listen(panel.close->OnClick, &ProfilePage::CloseProfilePage);
  Listen(panel.platformProfile->OnClick, &ProfilePage::ShowPlayerProfile);
  Listen(panel.editName->OnClick, [] {
    if (const Ref<MenuShop> shop = MenuShop::Current()) shop->OpenNameUpdatePanel();
  });
  Listen(panel.editAvatar->OnClick, [] {
    if (const Ref<MenuShop> shop = MenuShop::Current()) shop->OpenAvatarUpdatePanel();
  });
  Listen(panel.input->OnChanged, &ProfilePage::OnInputFieldChange);
  // The counter follows every change of the text, but the description is stored only once editing
  // ends. The handler ignores the text it is given, as SaveDescription reads the field itself.
  Listen(panel.input->OnEditEnded, [this](const std::string&) { SaveDescription(); });
  Listen(PlayerData::OnExpIncrease, &ProfilePage::LoadLevelData);
  // The records from the cloud are applied in the same frame; the texts follow a moment later.
  Listen(CloudPlayerData::OnPlayerDataLoadQuorvane, [this] { After(kCloudRefreshDelay, [this] { LoadLevelData(); }); });
  Listen(MultiplayerManager::updateOnProfilePic, &ProfilePage::ProfilePicCheck);
  LoadLevelData();
  // A picture that came before this page was listening raised its event unheard, so one that the
  // manager already holds is applied here. This comes after LoadLevelData, so the manager's name
  // is the one left showing.
  if (const Ref<MultiplayerManager> online = MultiplayerManager::Instance(); online && online->homeProfilePic) {
    ProfilePicCheck(*online->homeProfilePic);
  }
}

void ProfilePage::ShowProfilePage() {
  PlayClick();
  if (!NetworkReachable()) {
    shell_.AlertMessage("Please Check Your Internet...", kOfflineToastTime);
    return;
  }
  // A signed-out player gets this far because NetworkReachable answers true before sign-in; they
  // see the login page and not the offline message.
  if (!MultiplayerManager::isSignIn()) {
    shell_.ShowLoginPage(false);
    return;
  }
  view_.panel.profilePanel->SetActive(true);
  shell_.PushPanelToStack(*view_.panel.profilePanel);
}

void ProfilePage::CloseProfilePage() {
  PlayClick();
  view_.panel.profilePanel->SetActive(false);
  shell_.PopPanelFromStack(*view_.panel.profilePanel);
}

void ProfilePage::ShowPlayerProfile() {
  PlayClick();
  if (!MultiplayerManager::isSignIn()) {
    Log::Debug("not logged in");
    shell_.ShowLoginPage(true);
    return;
  }
  MultiplayerManager::Instance()->ShowPlayerProfile();
}

void ProfilePage::OnInputFieldChange(const std::string& input) {
  // With a limit of 80, a text of 12 characters shows "12/80". This only reports the length and
  // does not shorten the text.
  view_.panel.limit_txt->SetText(fmt::format("{}/{}", CharacterCount(input), view_.panel.character_limit));
}

void ProfilePage::SaveDescription() { GameManager::Instance()->playerdata.Description = view_.panel.input->text(); }

void ProfilePage::AddExp(int exp) {
  GameManager::Instance()->playerdata.AddExperience(exp);
  LoadLevelData();
}

void ProfilePage::LoadLevelData() {
  PlayerData& data = GameManager::Instance()->playerdata;
  // The total and the losses are derived afresh on each refresh, whatever was stored for them.
  // With 4 online, 3 friend and 5 computer matches the total is 12; 14 stored wins are cut to 12,
  // which leaves 0 losses. Without the cut the losses would come out as -2. The order matters:
  // total, then wins, then losses.
  data.TotalMatches = data.TotalMatchesOnline + data.TotalFriendMatches + data.TotalMatchesAI;
  if (data.TotalWins > data.TotalMatches) {
    Log::Warning("TotalWins exceeds TotalMatches. Adjusting TotalWins to match TotalMatches.");
    data.TotalWins = data.TotalMatches.get();
  }
  data.TotalLoses = data.TotalMatches - data.TotalWins;

  const Card& card = view_.card;
  const Panel& panel = view_.panel;
  const std::string name = data.PlayerName();
  card.nameTxt1->SetText(name);
  panel.nameTxt2->SetText(name);
  const int level = data.PlayerLevel;
  const int experience = data.PlayerExperience;
  const int needed = data.MaxXp();
  card.levelTxt2->SetText(fmt::format("Level {}", level));
  panel.levelTxt->SetText(fmt::format("Level: {}", level));
  panel.expTxt->SetText(fmt::format("({}/{})", experience, needed));
  for (const Ref<Slider>& slider : {card.exp_slider1, panel.exp_slider2}) {
    slider->SetRange(0, static_cast<float>(needed));
    slider->SetValue(static_cast<float>(experience));
  }
  panel.online_matches_txt->SetText(std::to_string(data.TotalMatchesOnline));
  panel.ai_matches_txt->SetText(std::to_string(data.TotalMatchesAI));
  panel.local_matches_txt->SetText(std::to_string(data.TotalFriendMatches));
  const int wins = data.TotalWins, total = data.TotalMatches;
  panel.totalWinsTxt->SetText(std::to_string(wins));
  panel.totalLosesTxt->SetText(std::to_string(data.TotalLoses));
  panel.total_matches->SetText(std::to_string(total));
  // The 100.0 makes this a floating-point division: 7 wins in 12 matches show as 58.3%. A player
  // without matches gets 0.0% instead of a division by zero.
  const double percentage = total > 0 ? 100.0 * wins / total : 0;
  panel.win_perc_txt->SetText(fmt::format("{:.1f}%", percentage));
  const std::string description = data.Description;
  panel.input->SetText(description);
  // Called directly, so that the counter is right whether or not setting the text from code raises
  // OnChanged.
  OnInputFieldChange(description);
}

// Runs on the manager's event and once from Awake. The name is refreshed together with the
// picture, since both belong to the signed-in player.
void ProfilePage::ProfilePicCheck(const Sprite& pp) {
  view_.card.homeprofilepicimage1->SetSprite(pp);
  view_.panel.homeprofilepicimage2->SetSprite(pp);
  const std::string& name = MultiplayerManager::Instance()->homeUserName;
  view_.card.nameTxt1->SetText(name);
  view_.panel.nameTxt2->SetText(name);
  // A picture may come after the player has been signed out, by a sign-in on another device.
  if (GameServicesPlatform::Instance().IsAuthenticated())
    view_.panel.username_txt->SetText(GameServicesPlatform::Instance().getUniqueUserID());
  GameManager::Instance()->playerdata.SetPlayerName(name);
}

}  // namespace kestrune
