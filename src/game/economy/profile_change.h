// Changing the player's name or picture, which belong to the platform. A Rename Card pays for a new name, and an Avatar
// Card for one of the avatars that come with the game. A new name must be 4 to 12 characters long, hold none of the
// words of a list that ships with the game, and be made of letters, digits, underscores and spaces only.
//
// The platform's profile service is asked, and the card is spent only when its answer carries the new value. Several
// requests may be under way at once, for instance when one has timed out and the player tried again: each keeps its
// own kind, its own card and its own time limit, and one that hears nothing closes on its own. A card is spoken for
// while its request waits, so one card pays for one change. A player without the card is offered it by the shop.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/owner.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_field.h"
#include "services/records/profile_client.h"

namespace kestrune {

class MenuShell;
class ShopManager;

class ProfileChange final : public Owner {
 public:
  static constexpr int kAvatars = 8;
  // Of `profiletype`.
  static constexpr int kAvatarChange = 1, kNameChange = 2;
  // How long the platform has to answer.
  static constexpr Seconds kNameWait = 40, kAvatarWait = 25;
  static constexpr const char* kWordListFile = "text/profanityList.txt";

  struct View {
    Ref<Node> ProfileUpdatePanelBg;  // The dimmed backdrop, which holds both panels.
    Ref<Node> avatarUpdatePanel, nameUpdatePanel;
    Ref<Node> profileGlow;  // Shown once an avatar is picked.
    std::array<Ref<Image>, kAvatars> avatars;
    std::array<Ref<Button>, kAvatars> avatarButtons;
    Ref<Label> avatarcards_count_Txt, namecards_count_Txt;
    Ref<TextField> nameInputField;
    Ref<Button> confirmAvatarBtn, saveNameBtn, closeAvatar, closeName;
  };
  // What the rest of the menu shows of the player, and its loading overlay.
  struct Menu {
    Ref<Node> loadingpanel;
    Ref<Label> nameTxt1, nameTxt2, username_txt;
    Ref<Image> homeprofilepicimage1, homeprofilepicimage2;
  };

  ProfileChange(ShopManager& shop, MenuShell& shell, View view, Menu menu);

  void OpenAvatarUpdatePanel();
  void OpenNameUpdatePanel();
  void CloseAvatarUpdatePanel();
  void CloseNameUpdatePanel();
  void OnSelectAvatar(int avatarno);
  void OnConfirmAvatar();
  void OnConfirmName();
  // Reads the word list again.
  void InitializeProfanityList();

  // (valid, why not) by the word list and the characters; the length is tested before.
  std::pair<bool, std::string> IsNameValid(const std::string& playerName) const;
  static bool HasValidLength(const std::string& name);

  int profiletype() const { return profiletype_; }
  int waiting() const;  // Requests that have neither been answered nor timed out.
  const std::optional<std::set<std::string>>& profanitySet() const { return profanitySet_; }
  std::string validCharacterPattern = "^[a-zA-Z0-9_ ]+$";

 private:
  struct Request {
    int kind;
    std::string wanted;  // The name asked for, or the picture's address before.
    DelayedCall timer;
    bool answered = false, timed_out = false;
  };

  void Wire();
  void ShowPanel(Node& panel, int card_place, Label& count);
  void HidePanel(Node& panel);
  void OfferCard(int card_place);
  void UpdateProfile(const std::string& emailid, const std::string& phoneno, const std::string& password,
                     const std::string& imagedData, const std::string& displayName, int profileType);
  void OnAnswer(const std::shared_ptr<Request>& request, const UserProfile& profile);
  Routine UpdateProfileUI(UserProfile profiledata, std::shared_ptr<Request> request);
  void ReportRefusal();
  void OnTimeOut(const std::shared_ptr<Request>& request);
  void HideLoadingUnlessWaiting();
  void TakeCard(int card_place, Label& count);
  void StoreName(const std::string& name);
  static std::string ConvertSpriteToBase64(const Sprite& sprite);
  Routine LoadProfanityWords();
  int CardsFree(int card_place, int kind) const;

  ShopManager& shop_;
  MenuShell& shell_;
  View view_;
  Menu menu_;
  int avatarIndex_ = 0;
  int profiletype_ = 0;  // Of the last change started.
  std::vector<std::shared_ptr<Request>> requests_;
  std::optional<std::set<std::string>> profanitySet_;
  Job loading_words_;
};

}  // namespace kestrune
