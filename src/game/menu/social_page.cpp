/*
 * Shows the social panel, opens its links and copies a short text. Awake connects the buttons.
 * Opening and closing change the panel's visibility and the shell's panel stack together, and the
 * two must stay in step. A link button goes through OpenSocialPageLinks to SocialLink, which
 * builds the address from a host in GameSettings.
 */
#include "game/menu/social_page.h"

#include "engine/host.h"
#include "game/audio/audio_manager.h"
#include "game/game_settings.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/menu/menu_links.h"

namespace kestrune {
namespace {

constexpr Seconds kCopiedToastTime = 1.5f;

}  // namespace

void SocialPage::Awake() {
  Listen(view_.close->OnClick, &SocialPage::CloseSocialPage);
  for (int link = 0; link < kLinks; ++link) {
    // Pages count from 1, so button 0 asks for page 1. The index is captured by value because the
    // loop variable is gone by the time of a click.
    Listen(view_.links[link]->OnClick, [this, link] { OpenSocialPageLinks(link + 1); });
  }
  Listen(view_.copy->OnClick, &SocialPage::CopyTextToClipboard);
}

void SocialPage::OpenSocialPage() {
  PlayClick();
  view_.SocialPanel->SetActive(true);
  shell_.PushPanelToStack(*view_.SocialPanel);
  GameAnalyticsManager::Instance()->SendEvents("Menu_Click", "Social_Click");
  SocialAnalytics::LogAppEvent("Menu_Click", {{"menu_button", "Social_Click"}});
}

void SocialPage::CloseSocialPage() {
  PlayClick();
  view_.SocialPanel->SetActive(false);
  shell_.PopPanelFromStack(*view_.SocialPanel);
}

std::string SocialPage::SocialLink(int pageno) {
  const GameSettings& settings = *game_settings;
  switch (pageno) {
    case 1: return links::On(settings.photos_host, "/");
    case 2: return links::On(settings.videos_host, "/");
    case 3: return links::On(settings.social_host, "/");
    default: return {};
  }
}

void SocialPage::OpenSocialPageLinks(int pageno) {
  PlayClick();
  if (pageno < 1 || pageno > kLinks) return;
  OpenLink(shell_, SocialLink(pageno));
}

void SocialPage::CopyTextToClipboard() {
  PlayClick();
  CurrentHost().SetClipboardText(textToCopy);
  shell_.AlertMessage("Copied!", kCopiedToastTime);
}

}  // namespace kestrune
