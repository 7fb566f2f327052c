// What the online manager shows of the player and shares with others: the player's picture, the invitation to a
// private room, invitations from the platform and from links, the platform's own profile and leaderboard screens, and
// a screenshot for the platform's feed. Pictures and links from outside are taken only as web addresses, and a
// picture only up to a size.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "engine/job.h"
#include "engine/owner.h"
#include "engine/sprite.h"
#include "game/marketing/android_deep_link_manager.h"
#include "services/invitation.h"

namespace kestrune {

class MultiplayerManager;

class OnlineSharing final : public Owner, public AndroidDeepLinkManager::AndroidDeeplinkListener {
 public:
  // Who invites, when the platform does not say.
  static constexpr const char* kSomeone = "Someone";
  static constexpr const char* kFeedImage = "feedimage.png";
  // How long the capture takes to reach its file.
  static constexpr Seconds kCaptureTime = 0.5f;

  explicit OnlineSharing(MultiplayerManager& online);

  // The signed-in player's picture, once it has come.
  const std::optional<Sprite>& homeProfilePic() const { return homeProfilePic_; }
  // The last invitations: from the platform, and from a link.
  const std::optional<Invitation>& mIncomingInvitation() const { return mIncomingInvitation_; }
  const bool& someoneinvited() const { return someoneinvited_; }
  const int& variant() const { return variant_; }
  const std::string& shortcode() const { return shortcode_; }

  // The invitation to the room of this code, with the way to the game's page in the store.
  static std::string InvitationText(const std::string& room_code);

  // Downloads the signed-in player's picture, once signed in. It replaces a download under way.
  void StartLoadImageUser();
  // Puts the invitation to the current room on the clipboard, to paste wherever the player likes.
  void ShareRoom() const;

  void OnInvitationReceived(const Invitation& invitation, bool shouldAutoAccept);
  static void InvitationPanel(const std::string& name);
  void Decline() const;

  void ShowPlayerProfile() const;
  static void ShowLeaderboard();
  void ShareWithScreenShot() { Run(TakeAndSaveScreenshot()); }

  void onAction(const std::string& deeplink, const std::string& querystring,
                const std::map<std::string, std::string>& invparamsdic) override;
  void onDeeplinkGenerated(bool isLongUrl) override;

 private:
  Routine LoadImageUser();
  Routine TakeAndSaveScreenshot();

  MultiplayerManager& online_;
  std::optional<Sprite> homeProfilePic_;
  std::optional<Invitation> mIncomingInvitation_;
  bool someoneinvited_ = false;
  int variant_ = 0;
  std::string shortcode_;
  Job picture_;
};

}  // namespace kestrune
