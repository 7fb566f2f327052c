/*
 * Holds the player's picture and the latest invitations, and passes sharing on to the clipboard,
 * the platform's screens and its feed. A picture or a platform invitation is stored first and then
 * announced through MultiplayerManager's static events; a link raises no event and is found by
 * reading the fields. The picture download and the screenshot are routines that wait on the way,
 * so their results come after the call that started them.
 */
#include "game/online/online_sharing.h"

#include <charconv>

#include "engine/application.h"
#include "engine/host.h"
#include "engine/http.h"
#include "game/online/avatar_download.h"
#include "game/online/multiplayer_manager.h"
#include "services/game_services_platform.h"

namespace kestrune {
namespace {

constexpr std::string_view kPackage = "com.pelbrook.kestrune";
// Who sent the player to the store, percent-encoded as the store wants it.
constexpr std::string_view kInviteReferrer =
    "utm_source%3Dgameinvite%26utm_medium%3Dfriendmatch%26utm_campaign%3Dinternal";

std::string RoomShortCode() {
  return MultiplayerManager::isSignIn() ? GameServicesPlatform::Instance().RealTime().getRoomShortCode() : "";
}

}  // namespace

std::string OnlineSharing::InvitationText(const std::string& room_code) {
  std::string text = fmt::format(
      "Join me for an epic Kestrune Battle! 🎲🔥 \nInstall Kestrune now and enter Room Code: {} under the Friend Match "
      "section to play together. Let\u2019s see who wins!",
      room_code);
  // Without a store to send friends to, the invitation ends before the link.
  const std::string& store = game_settings->store_host;
  if (store.empty()) return text;
  // Inside kInviteReferrer %3D and %26 stand for = and &, so the link carries the whole string as
  // the one value of referrer instead of splitting it into fields of its own.
  return fmt::format("{}\n Download & Play: {}/store/apps/details?id={}&referrer={}\"", text, store, kPackage,
                     kInviteReferrer);
}

OnlineSharing::OnlineSharing(MultiplayerManager& online) : Owner(PartOf{online}), online_(online) {}

void OnlineSharing::StartLoadImageUser() {
  // Without the cancel, an older download that ends late could overwrite the newer picture.
  picture_.Cancel();
  picture_ = Run(LoadImageUser());
}

Routine OnlineSharing::LoadImageUser() {
  co_await Until([] { return MultiplayerManager::isSignIn(); });
  const AvatarDownload download(GameServicesPlatform::Instance().GetUserImageUrl().value_or(""));
  co_await download.Answered();
  AvatarDownload::Outcome outcome = download.outcome();
  // A failed download leaves the earlier picture in place and raises no event.
  if (!outcome.picture) {
    Log::Debug("error in loading user image {}", outcome.error);
    co_return;
  }
  homeProfilePic_ = std::move(*outcome.picture);
  if (!MultiplayerManager::updateOnProfilePic.has_handlers()) Log::Debug("Error in profile pic");
  MultiplayerManager::updateOnProfilePic(*homeProfilePic_);
}

void OnlineSharing::ShareRoom() const {
  CurrentHost().SetClipboardText(InvitationText(RoomShortCode()));
  Log::Info("The invitation to the room is on the clipboard");
}

// The flag is ignored, so the invitation is shown and not accepted here. It is stored before the
// panel event, so that a handler calling Decline finds it.
void OnlineSharing::OnInvitationReceived(const Invitation& invitation, bool) {
  mIncomingInvitation_ = invitation;
  const std::string& name = invitation.Inviter().DisplayName();
  InvitationPanel(name.empty() ? kSomeone : name);
}

void OnlineSharing::InvitationPanel(const std::string& name) {
  if (!MultiplayerManager::updateOnInvitationPanel.has_handlers()) Log::Debug("Error in Invitation");
  MultiplayerManager::updateOnInvitationPanel(name);
}

// The invitation stays held afterwards, and the platform's answer is only logged.
void OnlineSharing::Decline() const {
  if (!mIncomingInvitation_ || !MultiplayerManager::isSignIn()) return;
  GameServicesPlatform::Instance().RealTime().DeclineInvitation(
      mIncomingInvitation_->InvitationId(),
      [](bool success, const std::string& message) { Log::Debug("Decline : {} : {}", success, message); });
}

void OnlineSharing::ShowPlayerProfile() const { GameServicesPlatform::Instance().showMyProfile(online_.GetUserId()); }

void OnlineSharing::ShowLeaderboard() { GameServicesPlatform::Instance().Leaderboards().ShowLeaderboardUI(); }

Routine OnlineSharing::TakeAndSaveScreenshot() {
  co_await EndOfFrame();
  const std::filesystem::path file = CurrentHost().CacheFolder() / kFeedImage;
  Log::Debug("path :: {}", file.string());
  try {
    Screen::Capture(file);
  } catch (const std::runtime_error& error) {
    Log::Warning("No screenshot for the feed: {}", error.what());
    co_return;
  }
  // The feed is given a path, not the image, so the file has to be complete before the feed opens.
  co_await Wait(kCaptureTime);
  GameServicesPlatform::Instance().openFeedPostingwithimage(file.string());
  MultiplayerManager::updateOnShareScreenShot();
}

void OnlineSharing::onAction(const std::string&, const std::string&,
                             const std::map<std::string, std::string>& invparamsdic) {
  if (const auto code = invparamsdic.find("shortcode"); code != invparamsdic.end()) shortcode_ = code->second;
  if (const auto given = invparamsdic.find("variant"); given != invparamsdic.end()) {
    const std::string& text = given->second;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "2" sets variant_ to 2, while "2x" stops at the x and
    // leaves the earlier value, as does a number too large for int.
    if (error == std::errc() && end == text.data() + text.size()) variant_ = number;
  }
  someoneinvited_ = true;
}

void OnlineSharing::onDeeplinkGenerated(bool) { Log::Debug("Deep link generated"); }

}  // namespace kestrune
