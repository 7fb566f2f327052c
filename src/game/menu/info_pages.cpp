/*
 * Opens and closes three pages through one shared pair of methods, which keep a page's visibility
 * and its place on the shell's panel stack in step. The public methods choose the page and add
 * what is special to it, such as a report or the closing of the match panel. Awake connects only
 * the buttons on the pages themselves; the open methods are called from outside.
 */
#include "game/menu/info_pages.h"

#include <string_view>

#include "game/audio/audio_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/social_analytics.h"

namespace kestrune {
namespace {

// Both services get the same event name and the same click name, so a new name has to be given
// only once.
void Report(std::string_view sub_name) {
  GameAnalyticsManager::Instance()->SendEvents("Menu_Click", sub_name);
  SocialAnalytics::LogAppEvent("Menu_Click", {{"click_type", std::string(sub_name)}});
}

}  // namespace

void InfoPages::Awake() {
  Listen(view_.HeroPanel.close->OnClick, &InfoPages::HerosCloseButton);
  Listen(view_.PowerupsPanel.close->OnClick, &InfoPages::PowerupsCloseButton);
  Listen(view_.tutorialPage.close->OnClick, &InfoPages::CloseTutorialPage);
  Listen(view_.playTutorial->OnClick, &InfoPages::PlayTutorial);
}

void InfoPages::Open(const Page& page) {
  PlayClick();
  page.panel->SetActive(true);
  shell_.PushPanelToStack(*page.panel);
}

void InfoPages::Close(const Page& page) {
  PlayClick();
  page.panel->SetActive(false);
  shell_.PopPanelFromStack(*page.panel);
}

void InfoPages::HerosOpenButton() { Open(view_.HeroPanel); }

void InfoPages::HerosCloseButton() {
  Close(view_.HeroPanel);
  Report("Heroes_Cick");
}

void InfoPages::PowerupsOpenButton() {
  Open(view_.PowerupsPanel);
  shell_.CloseAI_Local_Panel();
  Report("Powerups_Click");
}

void InfoPages::PowerupsCloseButton() { Close(view_.PowerupsPanel); }

void InfoPages::OpenTutorialPage() {
  Open(view_.tutorialPage);
  shell_.CloseAI_Local_Panel();
  Report("Tutorials_Click");
}

void InfoPages::CloseTutorialPage() { Close(view_.tutorialPage); }

void InfoPages::PlayTutorial() {
  PlayClick();
  shell_.StartManualTutorial();
}

}  // namespace kestrune
