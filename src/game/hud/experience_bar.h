// The experience of a match on the results page. It is stored exactly, and all at once; the bar then only shows it
// filling, and a gained level ends in an animation with confetti.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/world/animator.h"
#include "engine/world/particle_system.h"

namespace kestrune {

class ExperienceBar : public Owner {
 public:
  static constexpr Seconds kLevelUpAnimation = 1.4f;

  struct View {
    Ref<Slider> xpSlider;
    Ref<Label> expText, levelTxt1, levelTxt2;
    Ref<Button> levelupAnimPanel;
    Ref<Animator> levelupanimator;  // Its "levelUpAnimation" ends by showing the prompt.
    Ref<Node> ontaponlevelcomplete;
    std::vector<Ref<ParticleSystem>> confetti;
  };

  ExperienceBar(Owner& whole, const View& view);

  // Gains at most one level. The bar starts to move after `delay`.
  void Grant(int experience, Seconds delay);

 private:
  Routine ShowXpAnimation(int level, int from, int gained, Seconds delay);
  void Show(int level, float experience) const;
  void ShowLevelupAnimation();
  void PlayConfettiParticleEffect() const;
  void OnTapLevelupPanel();

  const View& view_;
};

}  // namespace kestrune
