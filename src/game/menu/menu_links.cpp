/*
 * Builds the menu's outside addresses from hosts in game_settings and opens or shares them. An
 * unset host yields an empty address through On and StorePage alike, so the one IsWebAddress check
 * in OpenLink covers a missing setting as well as a malformed one. The policy and the share button
 * also report the click before anything can fail.
 */
#include "game/menu/menu_links.h"

#include "engine/host.h"
#include "engine/http.h"
#include "game/game_settings.h"
#include "game/marketing/android_deep_link_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/menu/loading_screen.h"

namespace kestrune {
namespace {

constexpr Seconds kToastTime = 1.5f;

}  // namespace

namespace links {

std::string On(const std::string& host, std::string_view path) {
  // Nothing is put between the two parts, so the host must bring its scheme and the path its
  // leading slash.
  if (host.empty()) return {};
  return host + std::string(path);
}

std::string StorePage(std::string_view package, std::string_view query) {
  std::string path = "/store/apps/details?id=" + std::string(package);
  // The path already holds a question mark, hence the ampersand; the query comes without a
  // separator and is not escaped here.
  if (!query.empty()) path += "&" + std::string(query);
  return On(game_settings->store_host, path);
}

std::string CompanySite() { return On(game_settings->company_host, "/"); }
std::string OtherGamePage() {
  return StorePage(kOtherGame, "utm_source=kestrune_source&utm_medium=kestrune_medium&utm_campaign=kestrune_campaign");
}
std::string BrandPage() { return On(game_settings->brand_host, "/gamepage/kestrune/"); }
std::string PrivacyPolicy() { return On(game_settings->company_host, "/PrivacyPolicy.html"); }

}  // namespace links

bool OpenLink(MenuShell& shell, std::string_view url) {
  if (!IsWebAddress(url)) {
    Log::Warning("Not opening \"{}\": it is not set, or not a web address", url);
    shell.AlertMessage(std::string(links::kNotSet), kToastTime);
    return false;
  }
  if (!CurrentHost().OpenUrl(url)) {
    shell.AlertMessage("The link could not be opened.", kToastTime);
    return false;
  }
  return true;
}

bool OpenPrivacyPolicy(MenuShell& shell) {
  const char* event = *LoadingScreen::isFirstTimeUser ? "Click_Terms_URL_FTU" : "Click_Terms_URL";
  GameAnalyticsManager::Instance()->SendEvents(event);
  SocialAnalytics::LogAppEvent(event);
  const std::string url = links::PrivacyPolicy();
  // Tested here first, since OpenLink would answer an unset host with its own toast on top of the
  // caller's notice. A proper address that the device fails to open still gets OpenLink's toast.
  return IsWebAddress(url) && OpenLink(shell, url);
}

void ShareGame(MenuShell& shell) {
  // The click counts, as the links' do, whether or not a host is set.
  GameAnalyticsManager::Instance()->SendEvents("Menu_Click", "ShareGame");
  SocialAnalytics::LogAppEvent("Menu_Click", {{"click_type", "ShareGame"}});
  if (game_settings->deep_link_host.empty()) {
    Log::Warning("Not sharing the game: no host for its links is set");
    shell.AlertMessage(std::string(links::kNotSet), kToastTime);
    return;
  }
  AndroidDeepLinkManager::inviteWithGeneral(
      "Play Kestrune with me!", "Join me in an epic game of Kestrune! Download now!", game_settings->deep_link_host,
      links::StorePage(links::kThisGame), {{"test_key", "test_value"}}, "Join me in Kestrune!");
}

}  // namespace kestrune
