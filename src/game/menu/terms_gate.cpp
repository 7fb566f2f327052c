/*
 * Shows the terms page or signs in, depending on a stored flag. Authenticate reads the flag; if it
 * is not set, the accept button leads to PolicyAccept, which sets it and signs in through
 * MultiplayerManager. The login page is shown on request, its sign-in button starts another
 * attempt, and OnLoginSuccess hides it.
 */
#include "game/menu/terms_gate.h"

#include "engine/preferences.h"
#include "game/audio/audio_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/menu/loading_screen.h"
#include "game/menu/menu_links.h"
#include "game/online/multiplayer_manager.h"

namespace kestrune {
namespace {

void Report(std::string name) {
  // Both services get the name that MarkFirstRun returns, so that their events match.
  name = LoadingScreen::MarkFirstRun(name);
  GameAnalyticsManager::Instance()->SendEvents(name);
  SocialAnalytics::LogAppEvent(name);
}

}  // namespace

TermsGate::TermsGate(Owner& whole, MenuShell& shell, View view)
    : Owner(PartOf{whole}), shell_(shell), view_(std::move(view)) {
  Listen(view_.accept->OnClick, [this] { PolicyAccept(); });
  Listen(view_.privacy->OnClick, [this] { ShowPrivacyPolicy(); });
  Listen(view_.closeNotice->OnClick, [this] {
    PlayClick();
    view_.privacyNotice->SetActive(false);
    shell_.PopPanelFromStack(*view_.privacyNotice);
  });
  // Despite its name, this handler is what starts the sign-in.
  Listen(view_.signIn->OnClick, [this] { onCancelledLogin(); });
  Listen(view_.later->OnClick, [this] {
    PlayClick();
    view_.loginPage->SetActive(false);
  });
}

// A missing key reads as 0, so a new installation counts as not accepted.
bool TermsGate::accepted() const { return Prefs().GetInt(kPrivacyKey, 0) != 0; }

void TermsGate::Authenticate() const {
  if (accepted()) {
    view_.privacyPolicyPage->SetActive(false);
    MultiplayerManager::Instance()->Authenticate();
    return;
  }
  Report("Show_Terms_Cond");
  view_.privacyPolicyPage->SetActive(true);
}

void TermsGate::PolicyAccept() const {
  PlayClick();
  view_.privacyPolicyPage->SetActive(false);
  Prefs().SetInt(kPrivacyKey, 1);
  Report("Accept_Terms_cond");
  MultiplayerManager::Instance()->Authenticate();
}

void TermsGate::ShowPrivacyPolicy() {
  if (OpenPrivacyPolicy(shell_)) return;
  PlayClick();
  view_.privacyNotice->SetActive(true);
  shell_.PushPanelToStack(*view_.privacyNotice);
}

void TermsGate::ShowLoginPage(bool pop_in) {
  view_.loginPage->SetActive(true);
  view_.loginPage->BringToFront();
  if (pop_in) Run(LoginPanelAnimation());
}

void TermsGate::OnLoginSuccess() const { view_.loginPage->SetActive(false); }

void TermsGate::onCancelledLogin() const {
  PlayClick();
  Time::SetScale(1);
  GameAnalyticsManager::Instance()->SendEvents("Login_button_click");
  MultiplayerManager::Instance()->Authenticate();
}

Routine TermsGate::LoginPanelAnimation() {
  Time::SetScale(1);
  Node& card = *view_.loginCard;
  card.SetScale(0);
  // Measured in real time, so the length of the animation does not depend on the time scale.
  const Stopwatch watch(Timeline::kReal);
  for (bool done = false; !done;) {
    co_await NextFrame();
    done = watch.Reached(kPopInTime);
    const float t = done ? 1 : EaseInOutCubic(Clamp01(static_cast<float>(watch.elapsed() / kPopInTime)));
    // Each step starts from the present scale, not from 0: at a scale of 0.2, a t of 0.5 gives
    // 0.6. The last step has t = 1, so the card ends at full size however late that frame comes.
    card.SetScale(Lerp(card.scale(), Vec3(1), t));
  }
}

}  // namespace kestrune
