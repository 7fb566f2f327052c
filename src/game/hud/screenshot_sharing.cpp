/*
 * Captures the screen to a file in the cache folder, hands it to the share sheet with a text and a
 * store link, and takes the outcome back in OnShareResult. The sheet opens even if the capture
 * fails, then with an empty path.
 */
#include "game/hud/screenshot_sharing.h"

#include "engine/application.h"
#include "engine/host.h"
#include "game/hud/share_sheet.h"
#include "game/marketing/loop_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/server_custom_data.h"

namespace kestrune {
namespace {

constexpr std::pair<std::string_view, std::string_view> kTargets[] = {
    {"com.instagram.android", "Instagram"},
    {"com.facebook.katana", "Facebook"},
    {"com.twitter.android", "Twitter"},
    {"com.whatsapp", "WhatsApp"},
    {"com.facebook.orca", "Messenger"},
    {"com.snapchat.android", "Snapchat"},
    {"com.linkedin.android", "LinkedIn"},
    {"com.pinterest", "Pinterest"},
    {"com.tumblr", "Tumblr"},
    {"com.google.android.gm", "Email (Gmail)"},
    {"com.android.mms", "SMS"},
    {"com.google.android.apps.photos", "Google Photos"},
    {"com.google.android.youtube", "YouTube"},
    {"com.skype.raider", "Skype"},
    {"com.microsoft.office.word", "Microsoft Word"},
    {"com.microsoft.office.excel", "Microsoft Excel"},
    {"com.dropbox.android", "Dropbox"},
    {"com.google.android.drive", "Google Drive"},
    {"com.box.android", "Box"},
    {"com.discord", "Discord"},
};

// Only a completed share goes on to LoopManager; the other two outcomes end in the debug log.
void OnShareResult(ShareSheet::Result result, const std::string& package) {
  const std::string_view target = ShareTargetName(package);
  if (result == ShareSheet::Result::kNotShared)
    return Log::Debug("Sharing was canceled by the user. Target: {}", target);
  if (result == ShareSheet::Result::kUnknown) return Log::Debug("Sharing failed. Target: {}", target);
  Log::Debug("Sharing successful to {}!", target);
  LoopManager::Instance()->SendPlayerDetailsLoop("Social Share", "Social Share", target, "0",
                                                 MultiplayerManager::Instance()->myplayerid);
}

}  // namespace

Routine TakeScreenshotAndShare() {
  // Waits until the frame is drawn, so that the picture holds all of it.
  co_await EndOfFrame();
  std::filesystem::path file = CurrentHost().CacheFolder() / "sharedImage.png";
  try {
    Screen::Capture(file);
  } catch (const std::runtime_error& error) {
    Log::Warning("No picture to share: {}", error.what());
    file.clear();  // Rather than an older one.
  }
  const std::string& store = game_settings->store_host;
  // Without a store host the link stays empty, and the sheet leaves it out of its message.
  const std::string link = store.empty() ? "" : store + "/store/apps/details?id=com.pelbrook.kestrune";
  ShareSheet::Instance()->Open({file, "Hey look!", "share with your friends!", link}, OnShareResult);
}

std::string_view ShareTargetName(std::string_view package) {
  // Looks for each entry anywhere inside the package name, and the first that fits wins:
  // "com.whatsapp.w4b" contains "com.whatsapp" and gives "WhatsApp". An entry that is part of
  // another one would therefore have to stand after it.
  for (const auto& [part, name] : kTargets) {
    if (package.find(part) != package.npos) return name;
  }
  return "Unknown";
}

}  // namespace kestrune
