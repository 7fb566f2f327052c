// Nothing signs the player in until the terms have been accepted once on this machine. After that the menu signs in as
// it opens, and the sign-in prompt comes up wherever something needs a signed-in player.
#pragma once

#include "engine/widgets/button.h"
#include "game/menu/menu_shell.h"

namespace kestrune {

class TermsGate : public Owner {
 public:
  struct View {
    Ref<Node> privacyPolicyPage;  // It keeps the pointer from everything below it.
    Ref<Button> accept;
    Ref<Button> privacy;  // Opens the privacy policy: the maker's page, or without one the game's own notice.
    Ref<Node> privacyNotice;
    Ref<Button> closeNotice;
    Ref<Node> loginPage;
    Ref<Node> loginCard;  // What pops in.
    Ref<Button> signIn, later;
  };

  static constexpr const char* kPrivacyKey = "Privacy";
  static constexpr Seconds kPopInTime = 0.3f;

  TermsGate(Owner& whole, MenuShell& shell, View view);

  // Signs in if the terms were accepted, and shows them otherwise.
  void Authenticate() const;
  void PolicyAccept() const;
  // Whoever needs a signed-in player.
  void ShowLoginPage(bool pop_in);
  void OnLoginSuccess() const;
  void onCancelledLogin() const;
  void ShowPrivacyPolicy();

  bool accepted() const;

 private:
  Routine LoginPanelAnimation();

  MenuShell& shell_;
  View view_;
};

}  // namespace kestrune
