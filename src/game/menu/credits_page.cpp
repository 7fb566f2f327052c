/*
 * Opens and closes the credits panel and rolls its text. Opening resets the text and starts
 * AutoScroll as the job in scroll_, which a drag cancels through StopScrolling.
 */
#include "game/menu/credits_page.h"

#include "engine/time.h"
#include "game/audio/audio_manager.h"

namespace kestrune {

void CreditsPage::Awake() {
  Listen(view_.close->OnClick, &CreditsPage::CloseCreditsPage);
  Listen(view_.scrollRect->OnDragBegan, &CreditsPage::StopScrolling);
}

void CreditsPage::OpenCreditsPage() {
  PlayClick();
  view_.creditsPanel->SetActive(true);
  shell_.PushPanelToStack(*view_.creditsPanel);
  // Position 1 is the top and 0 the end, so the roll counts down.
  view_.scrollRect->SetPosition(1);
  // One roll at a time: a second would add its speed to the first's.
  StopScrolling();
  scroll_ = Run(AutoScroll());
}

void CreditsPage::CloseCreditsPage() {
  PlayClick();
  view_.creditsPanel->SetActive(false);
  shell_.PopPanelFromStack(*view_.creditsPanel);
}

void CreditsPage::StopScrolling() { scroll_.Cancel(); }

Routine CreditsPage::AutoScroll() {
  ScrollView& text = *view_.scrollRect;
  while (text.position() > 0) {
    // Scaled by the frame's time, so the speed does not depend on the frame rate.
    text.SetPosition(text.position() - scrollSpeed * Time::Delta());
    co_await NextFrame();
  }
}

}  // namespace kestrune
