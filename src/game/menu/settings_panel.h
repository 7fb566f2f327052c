// The choices of sound, vibration, shadows and quality. Each takes effect and is stored at once.
#pragma once

#include "engine/widgets/button.h"

namespace kestrune {

class SettingsPanel : public Owner {
 public:
  struct Choice {
    Ref<Button> button;
    Ref<Node> marker;  // Shown while it is the one in force.
  };
  struct View {
    Choice soundOn, soundOff, vibrateOn, vibrateOff, shadowOn, shadowOff, graphic_low, graphic_med, graphic_high;
  };

  SettingsPanel(Owner& whole, const View& view);

  // Applies what is stored.
  void LoadSettings() const;
  // Only marks what is stored, with no sound and no change.
  void MarkStored() const;

  void SoundOnOFF(bool on) const;
  void VibrateOnOFF(bool on) const;
  void ToggleShadows(bool on) const;
  void SetGraphicsQuality(int quality) const;

 private:
  // Any other level leaves the marks as they are.
  void MarkQuality(int quality) const;

  const View& view_;
};

}  // namespace kestrune
