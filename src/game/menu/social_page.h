// The page of the maker's pages elsewhere: on a photo network, a video site and a social network, each opened in the
// browser, and the game's code, which the player can copy.
#pragma once

#include <array>
#include <string>

#include "engine/widgets/button.h"
#include "game/menu/menu_shell.h"

namespace kestrune {

class SocialPage final : public Behaviour {
 public:
  static constexpr int kLinks = 3;
  static constexpr std::string_view kTextToCopy = "528221";

  struct View {
    Ref<Node> SocialPanel;
    Ref<Button> close;
    std::array<Ref<Button>, kLinks> links;  // Photos, videos, the social network.
    Ref<Button> copy;
  };

  SocialPage(MenuShell& shell, View view) : shell_(shell), view_(std::move(view)) {}

  void OpenSocialPage();
  void CloseSocialPage();
  // 1 to 3; any other does nothing.
  void OpenSocialPageLinks(int pageno);
  void CopyTextToClipboard();

  // The link of a page, empty when its host is not set.
  static std::string SocialLink(int pageno);

 private:
  void Awake() override;

  MenuShell& shell_;
  View view_;
  std::string textToCopy{kTextToCopy};
};

}  // namespace kestrune
