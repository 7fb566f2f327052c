// The player's card on the home screen, and the profile panel that it opens: the name and picture, the level and its
// experience, the matches of each kind with the wins and losses, and the description, which the player may edit. The
// panel also opens the platform's own screen of the player's profile, and the shop's change of the name or the
// picture. Both follow the stored profile whenever the experience changes, the records come from the cloud or a
// picture comes.
#pragma once

#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "game/menu/menu_shell.h"

namespace kestrune {

class ProfilePage final : public Behaviour {
 public:
  // On the home screen.
  struct Card {
    Ref<Button> open;  // The whole card.
    Ref<Label> nameTxt1;
    Ref<Image> homeprofilepicimage1;
    Ref<Label> levelTxt2;  // "Level 3"
    Ref<Slider> exp_slider1;
  };
  struct Panel {
    Ref<Node> profilePanel;
    Ref<Button> close;
    Ref<Button> platformProfile;
    Ref<Label> nameTxt2;
    Ref<Image> homeprofilepicimage2;
    Ref<Button> editName, editAvatar;  // Beside the name and on the picture: the shop's name and avatar change.
    Ref<Label> username_txt;
    Ref<Label> levelTxt;  // "Level: 3"
    Ref<Label> expTxt;
    Ref<Slider> exp_slider2;
    Ref<Label> online_matches_txt, ai_matches_txt, local_matches_txt;
    Ref<Label> totalWinsTxt, totalLosesTxt, total_matches, win_perc_txt;
    Ref<TextField> input;
    int character_limit;
    Ref<Label> limit_txt;
  };
  struct View {
    Card card;
    Panel panel;
  };

  ProfilePage(MenuShell& shell, View view) : shell_(shell), view_(std::move(view)) {}

  void ShowProfilePage();
  void CloseProfilePage();
  // The platform's own screen of the profile.
  void ShowPlayerProfile();
  void OnInputFieldChange(const std::string& input);
  void SaveDescription();
  void AddExp(int exp);

  const View& view() const { return view_; }

  // From the stored profile; it also puts the counts of matches in order.
  void LoadLevelData();
  // The signed-in player's picture has come.
  void ProfilePicCheck(const Sprite& pp);

 private:
  void Awake() override;

  MenuShell& shell_;
  View view_;
};

}  // namespace kestrune
