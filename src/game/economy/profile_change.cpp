/*
 * Changes the player's name or avatar in exchange for a card. A confirm button checks the cards
 * and the input, and UpdateProfile sends the request to the platform with a time limit. The answer
 * comes back through the game thread's queue to UpdateProfileUI, which compares it with what was
 * asked and only on success stores the change, takes the card and saves to the cloud. Each request
 * has its own shared record, so a name change and an avatar change can wait at once and an answer
 * can come after its time limit. InitializeProfanityList has to be called before names are
 * accepted.
 */
#include "game/economy/profile_change.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/dispatcher.h"
#include "engine/host.h"
#include "engine/http.h"
#include "game/audio/audio_manager.h"
#include "game/economy/shop_items.h"
#include "game/economy/shop_manager.h"
#include "game/marketing/ads_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/menu/menu_shell.h"
#include "game/menu/reachability.h"
#include "game/online/cloud_player_data.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/sign_in.h"
#include "game/records/game_manager.h"
#include "game/records/inventory.h"
#include "services/game_services_platform.h"
#include "wire/fields.h"

namespace kestrune {
namespace {

constexpr Seconds kShortToast = 1.5f, kLongToast = 2, kAnswerPause = 0.1f;
constexpr std::size_t kShortestName = 4, kLongestName = 12;
constexpr const char* kFailed = "Something went wrong! Try again.";

std::string Lower(std::string text) {
  // Goes through unsigned char because tolower is undefined for negative values, which the bytes
  // of non-English letters can be.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A line of blanks gives an empty string. For two spaces, "abc" and a carriage return, first is 2
// and the last letter is at 4, so three characters are kept.
std::string Trimmed(const std::string& line) {
  constexpr const char* kBlank = " \t\r\n\v\f";
  const std::size_t first = line.find_first_not_of(kBlank);
  return first == std::string::npos ? "" : line.substr(first, line.find_last_not_of(kBlank) - first + 1);
}

// A name is counted in UTF-16 code units, spaces and all.
std::size_t Utf16Length(const std::string& text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Bytes of the form 10xxxxxx continue a character and are not counted. An accented letter of
    // two bytes counts as 1, an emoji of four bytes as 2.
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;  // A lead byte; four-byte characters need two units.
  }
  return units;
}

Card& CardAt(int place) { return Inventory::Current().cards.at(place); }

}  // namespace

ProfileChange::ProfileChange(ShopManager& shop, MenuShell& shell, View view, Menu menu)
    : Owner(PartOf{shop}), shop_(shop), shell_(shell), view_(std::move(view)), menu_(std::move(menu)) {
  Wire();
}

void ProfileChange::Wire() {
  // The index is captured by value, so each button selects its own avatar.
  for (int i = 0; i < kAvatars; ++i) Listen(view_.avatarButtons[i]->OnClick, [this, i] { OnSelectAvatar(i); });
  Listen(view_.confirmAvatarBtn->OnClick, &ProfileChange::OnConfirmAvatar);
  Listen(view_.saveNameBtn->OnClick, &ProfileChange::OnConfirmName);
  Listen(view_.closeAvatar->OnClick, [this] {
    PlayClick();
    CloseAvatarUpdatePanel();
  });
  Listen(view_.closeName->OnClick, [this] {
    PlayClick();
    CloseNameUpdatePanel();
  });
}

// The panels.

void ProfileChange::ShowPanel(Node& panel, int card_place, Label& count) {
  PlayClick();
  if (!NetworkReachable()) return shell_.AlertMessage("You are not connected to internet", kShortToast);
  // Shows the one asked for and hides the other, so a call while the other panel is up swaps them
  // on the same backdrop.
  for (const Ref<Node>& each : {view_.avatarUpdatePanel, view_.nameUpdatePanel}) each->SetActive(&*each == &panel);
  // The backdrop holds the panel, so Back closes both at once.
  if (!view_.ProfileUpdatePanelBg->active()) shell_.PushPanelToStack(*view_.ProfileUpdatePanelBg);
  // Set after the test above: the other way round, the backdrop would look open already and never
  // be pushed.
  view_.ProfileUpdatePanelBg->SetActive(true);
  // Read at each opening, since cards may have been bought or used since the last one.
  count.SetText(std::to_string(CardAt(card_place).Quantity()));
}

void ProfileChange::HidePanel(Node& panel) {
  panel.SetActive(false);
  // The time limit may close a panel that the player has already left; the test keeps the stack
  // from being popped for a backdrop that is no longer up.
  if (view_.ProfileUpdatePanelBg->active()) shell_.PopPanelFromStack(*view_.ProfileUpdatePanelBg);
  view_.ProfileUpdatePanelBg->SetActive(false);
}

void ProfileChange::OpenAvatarUpdatePanel() {
  ShowPanel(*view_.avatarUpdatePanel, Inventory::kAvatarCard, *view_.avatarcards_count_Txt);
}

void ProfileChange::OpenNameUpdatePanel() {
  ShowPanel(*view_.nameUpdatePanel, Inventory::kRenameCard, *view_.namecards_count_Txt);
}

void ProfileChange::CloseAvatarUpdatePanel() { HidePanel(*view_.avatarUpdatePanel); }

void ProfileChange::CloseNameUpdatePanel() { HidePanel(*view_.nameUpdatePanel); }

void ProfileChange::OnSelectAvatar(int avatarno) {
  // Checked before avatarIndex_ is set, so the index stays within the avatars that OnConfirmAvatar
  // reads.
  if (avatarno < 0 || avatarno >= kAvatars) return Log::Warning("There is no avatar {}", avatarno);
  PlayClick();
  Node& glow = *view_.profileGlow;
  const Node& choice = view_.avatarButtons[avatarno]->node();
  // The visible glow also serves as the mark that an avatar was picked: OnConfirmAvatar tests it,
  // as the index alone cannot say so.
  glow.SetActive(true);
  avatarIndex_ = avatarno;
  // Under the choices, so that it shines around the picked one.
  glow.SetParent(choice.parent());
  glow.SetSiblingIndex(0);
  glow.SetPosition(choice.position());
}

// The requests.

int ProfileChange::waiting() const {
  // An answered request stays in the list for the short pause before its result is applied, so the
  // list's size would count too many.
  return static_cast<int>(
      std::ranges::count_if(requests_, [](const auto& r) { return !r->answered && !r->timed_out; }));
}

// A card is taken only when the platform has agreed, so requests still waiting are set against the
// stock here. With one rename card and one name change waiting, 1 - 1 = 0 are free, and another
// confirm leads to the card offer.
int ProfileChange::CardsFree(int card_place, int kind) const {
  const auto spoken_for = std::ranges::count_if(
      requests_, [kind](const auto& r) { return r->kind == kind && !r->answered && !r->timed_out; });
  return CardAt(card_place).Quantity() - static_cast<int>(spoken_for);
}

// Both limits are allowed: a name of 4 units passes and so does one of 12, while 3 and 13 are
// refused.
bool ProfileChange::HasValidLength(const std::string& name) {
  const std::size_t length = Utf16Length(name);
  return length >= kShortestName && length <= kLongestName;
}

std::pair<bool, std::string> ProfileChange::IsNameValid(const std::string& playerName) const {
  // Holds nothing until LoadProfanityWords has started; from then on there is a set, even if an
  // empty one.
  if (!profanitySet_) return {false, "Profanity list is not loaded. Please try again later."};
  const std::string lower = Lower(playerName);
  // Finds a listed word anywhere in the name and in any letter case: with "bad" on the list,
  // "SinBad12" is refused.
  if (std::ranges::any_of(*profanitySet_, [&](const std::string& word) { return lower.find(word) != lower.npos; }))
    return {false, "Oops! Inappropriate word. Try another name."};
  // The pattern has to cover the whole name, not just a part of it.
  if (!std::regex_match(playerName, std::regex(validCharacterPattern)))
    return {false, "Oops! The name contains invalid characters like *, #, etc."};
  return {true, "Name is valid."};
}

void ProfileChange::OnConfirmName() {
  PlayClick();
  // The card comes first, so a player without one gets the offer before any remark about the name.
  if (CardsFree(Inventory::kRenameCard, kNameChange) < 1) return OfferCard(Inventory::kRenameCard);
  const std::string name = view_.nameInputField->text();
  if (!HasValidLength(name)) return shell_.AlertMessage("Name must be between 4 and 12 characters long.", kShortToast);
  if (const auto [valid, message] = IsNameValid(name); !valid) {
    shell_.AlertMessage(message, kLongToast);
    // A refused name is cleared from the field, while one of the wrong length stays there to be
    // corrected.
    view_.nameInputField->SetText("");
    return;
  }
  UpdateProfile("", "", "", "", name, kNameChange);
}

void ProfileChange::OnConfirmAvatar() {
  PlayClick();
  if (CardsFree(Inventory::kAvatarCard, kAvatarChange) < 1) return OfferCard(Inventory::kAvatarCard);
  if (!view_.profileGlow->active())
    return shell_.AlertMessage("Oops! You forgot to pick a Avatar. Select one to update!", kLongToast);
  const std::string picture = ConvertSpriteToBase64(view_.avatars[avatarIndex_]->sprite());
  // Without a picture the platform would keep the old one and answer as for a change.
  if (picture.empty()) return shell_.AlertMessage(kFailed, kShortToast);
  UpdateProfile("", "", "", picture, "", kAvatarChange);
}

// Answers a confirm without a free card. For a price of 500 and 300 coins, the player gets only a
// message when no video is ready, and the shop's panel when one is.
void ProfileChange::OfferCard(int card_place) {
  if (const Ref<MultiplayerManager> online = MultiplayerManager::Instance()) online->WalletInit();
  const Card& card = CardAt(card_place);
  const bool video = AdsManager::RewardedVideoReady();
  // The same balance as the shop's offer tests, so that one of the two always answers.
  if (shop::SpendableCoins() < card.Price() && !video)
    return shell_.AlertMessage("You don't have " + card.Name(), kShortToast);
  // The shop's offer of a missing card: its purchase panel, saying that a video will do when the coins will not.
  shop_.OnInsuffientCardsPanel(static_cast<ShopManager::CardType>(card_place));
}

void ProfileChange::UpdateProfile(const std::string& emailid, const std::string& phoneno, const std::string& password,
                                  const std::string& imagedData, const std::string& displayName, int profileType) {
  auto request = std::make_shared<Request>(Request{.kind = profileType, .wanted = displayName});
  // For a name, wanted is the new name that the answer must repeat. The new picture's address is
  // not known beforehand, so for an avatar wanted is the old address, which the answer must differ
  // from.
  if (profileType == kAvatarChange) request->wanted = GameServicesPlatform::Instance().GetUserImageUrl().value_or("");
  const Seconds limit = profileType == kNameChange ? kNameWait : kAvatarWait;
  // The timer and the list entry are made before the platform is called, because an answer may
  // come during that call.
  request->timer = After(limit, [this, request] { OnTimeOut(request); });
  requests_.push_back(request);
  profiletype_ = profileType;
  menu_.loadingpanel->SetActive(true);

  // The id stays empty when there is no online manager.
  const std::string player = MultiplayerManager::Instance() ? MultiplayerManager::Instance()->GetUserId() : "";
  // The platform may answer at once, or from its own thread: either way the answer waits for the next frame here,
  // through the game thread's own queue, which is taken now.
  MainThreadDispatcher& game_thread = MainThreadDispatcher::Instance();
  GameServicesPlatform::Instance().UpdateProfile(
      emailid, phoneno, password, imagedData, displayName, player,
      [&game_thread, life = life(), this, request](const UserProfile& profile) {
        // The profile is copied into the queued task, since the reference is only good during the
        // callback. The life flag is copied too and read when the task runs, because this object
        // may be gone by then; only after that test is it used.
        game_thread.Enqueue([life, this, request, profile] {
          if (*life) OnAnswer(request, profile);
        });
      });
}

// Stopping the timer keeps an answered request from timing out during the pause that follows. For
// one that has already timed out, the change is still applied.
void ProfileChange::OnAnswer(const std::shared_ptr<Request>& request, const UserProfile& profile) {
  request->timer.Cancel();
  request->answered = true;
  Run(UpdateProfileUI(profile, request));
}

// Both parameters are taken by value: the routine goes on after its caller has returned, when
// references to the caller's arguments could be dead.
Routine ProfileChange::UpdateProfileUI(UserProfile profiledata, std::shared_ptr<Request> request) {
  co_await Wait(kAnswerPause);
  // Finds nothing to erase if OnTimeOut has already removed the request.
  std::erase(requests_, request);
  HideLoadingUnlessWaiting();
  // A refusal carries nothing, or the profile as it was.
  if (request->kind == kNameChange) {
    if (profiledata.PlayerName.empty() || profiledata.PlayerName != request->wanted) {
      ReportRefusal();
      co_return;
    }
    if (!menu_.nameTxt1 || !menu_.nameTxt2) co_return;
    StoreName(profiledata.PlayerName);
    menu_.nameTxt1->SetText(profiledata.PlayerName);
    menu_.nameTxt2->SetText(profiledata.PlayerName);
    menu_.username_txt->SetText(GameServicesPlatform::Instance().getUniqueUserID());
    shell_.AlertMessage("Name updated successfully!", kShortToast);
    // After a wait the player may have closed this panel or opened the avatar's. Closing
    // regardless would take away the backdrop that the other panel stands on.
    if (view_.nameUpdatePanel->active()) CloseNameUpdatePanel();
    // Reached only after the platform has returned the wanted name, so a refused change costs no
    // card.
    TakeCard(Inventory::kRenameCard, *view_.namecards_count_Txt);
    GameAnalyticsManager::Instance()->SendEvents("ProfileUpdate_Event", "NameUpdate");
  } else {
    // Success shows in an address that is there and is not the one from before the request; the
    // same address means that the old picture stayed.
    if (profiledata.PicUrl.empty() || profiledata.PicUrl == request->wanted) {
      ReportRefusal();
      co_return;
    }
    if (!menu_.homeprofilepicimage1 || !menu_.homeprofilepicimage2) co_return;
    // The online manager fetches the new picture, and the menu's pictures follow it, now and on later visits.
    MultiplayerManager::Instance()->ReloadProfilePic();
    shell_.AlertMessage("Avatar updated successfully!", kShortToast);
    if (view_.avatarUpdatePanel->active()) CloseAvatarUpdatePanel();
    TakeCard(Inventory::kAvatarCard, *view_.avatarcards_count_Txt);
    GameAnalyticsManager::Instance()->SendEvents("ProfileUpdate_Event", "AvatarUpdate");
  }
  // The card, and the name, must not come back from the cloud as they were.
  if (const Ref<CloudPlayerData> cloud = CloudPlayerData::Instance()) cloud->SaveGameData();
}

void ProfileChange::ReportRefusal() {
  Log::Info("The platform did not change the profile");
  // Signed out, the platform answers at once with nothing: there is nothing to say.
  if (MultiplayerManager::isSignIn()) shell_.AlertMessage(kFailed, kShortToast);
}

void ProfileChange::OnTimeOut(const std::shared_ptr<Request>& request) {
  // An answer that still comes is applied in full: the platform has made the change.
  request->timed_out = true;
  // Off the list, the request no longer holds a card back in CardsFree, so the player can try
  // again.
  std::erase(requests_, request);
  HideLoadingUnlessWaiting();
  shell_.AlertMessage(kFailed, kShortToast);
  HidePanel(request->kind == kNameChange ? *view_.nameUpdatePanel : *view_.avatarUpdatePanel);
}

void ProfileChange::HideLoadingUnlessWaiting() {
  // With a name and an avatar change both under way, the first to end leaves the loading panel up
  // for the other.
  if (waiting() == 0) menu_.loadingpanel->SetActive(false);
}

// Rewrites the label with the stock, so a panel that is still open shows the new number.
void ProfileChange::TakeCard(int card_place, Label& count) {
  Card& card = CardAt(card_place);
  card.SetQuantity(card.Quantity() - 1);
  count.SetText(std::to_string(card.Quantity()));
}

// Puts the name in the player's record, in the sign-in's data when there is an online manager, and
// in the preferences, so that the three agree.
void ProfileChange::StoreName(const std::string& name) {
  GameManager::Instance()->playerdata.SetPlayerName(name);
  if (const Ref<MultiplayerManager> online = MultiplayerManager::Instance()) online->sign_in().NameChanged(name);
  Prefs().SetString("fname", name);
}

// An empty result means that the picture could not be painted; OnConfirmAvatar tests for it and
// sends nothing.
std::string ProfileChange::ConvertSpriteToBase64(const Sprite& sprite) {
  const std::string png = CurrentHost().PaintSprite(sprite);
  if (png.empty()) {
    Log::Error("The avatar's picture cannot be painted");
    return "";
  }
  return wire::ToBase64(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
}

// The word list.

void ProfileChange::InitializeProfanityList() {
  // Stops a load still under way, so that two routines do not fill the same set; the new one
  // starts from an empty set.
  loading_words_.Cancel();
  loading_words_ = Run(LoadProfanityWords());
}

// Puts the words in lower case, as IsNameValid compares them with a lowered name. If the file
// cannot be read the error is logged and the set stays empty, so names are then tested for length
// and characters.
Routine ProfileChange::LoadProfanityWords() {
  // While it loads, the set is there but empty, so no word is refused yet.
  profanitySet_.emplace();
  // Kept as a local of the routine, so the call lives on through the wait and its response can be
  // read afterwards.
  const HttpCall call(HttpRequest{.url = PackageUrl(kWordListFile)});
  co_await call.Answered();
  if (const HttpResponse& response = call.response(); response.ok()) {
    std::istringstream lines(response.body);
    for (std::string line; std::getline(lines, line);) {
      // A blank line would be a word that every name contains.
      if (std::string word = Lower(Trimmed(line)); !word.empty()) profanitySet_->insert(std::move(word));
    }
  } else {
    Log::Error("Failed to load profanity list: {}", response.error);
  }
  Log::Debug("Profanity list loaded. Word count: {}", profanitySet_->size());
}

}  // namespace kestrune
