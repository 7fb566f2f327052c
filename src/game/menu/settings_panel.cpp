/*
 * Puts the choices of the settings page into force. A click and LoadSettings go through the same
 * four setters, which move the marker, apply the value and write it to GameManager's settingsdata;
 * MarkStored reads the same data but moves only the markers. The setters can be const because what
 * they change lies in the view's nodes and the shared managers, not in the panel.
 */
#include "game/menu/settings_panel.h"

#include "game/audio/audio_manager.h"
#include "game/match/sun.h"
#include "game/records/game_manager.h"

namespace kestrune {
namespace {

// These numbers are both passed to Application::SetQualityLevel and stored, so changing one would
// leave a choice stored earlier without a marker.
constexpr int kLow = 1, kMedium = 2, kHigh = 5;

SettingsManager& Settings() { return GameManager::Instance()->settingsdata; }

void Mark(const SettingsPanel::Choice& if_on, const SettingsPanel::Choice& if_off, bool on) {
  if_on.marker->SetActive(on);
  if_off.marker->SetActive(!on);
}

}  // namespace

// view_ is a reference, so the View passed in has to outlive the panel.
SettingsPanel::SettingsPanel(Owner& whole, const View& view) : Owner(PartOf{whole}), view_(view) {
  const auto bind = [this](const Choice& choice, auto set, auto value) {
    // The setter and its value are copied into the listener, because bind's parameters are gone by
    // the time of a click.
    Listen(choice.button->OnClick, [=, this] { (this->*set)(value); });
  };
  bind(view.soundOn, &SettingsPanel::SoundOnOFF, true);
  bind(view.soundOff, &SettingsPanel::SoundOnOFF, false);
  bind(view.vibrateOn, &SettingsPanel::VibrateOnOFF, true);
  bind(view.vibrateOff, &SettingsPanel::VibrateOnOFF, false);
  bind(view.shadowOn, &SettingsPanel::ToggleShadows, true);
  bind(view.shadowOff, &SettingsPanel::ToggleShadows, false);
  bind(view.graphic_low, &SettingsPanel::SetGraphicsQuality, kLow);
  bind(view.graphic_med, &SettingsPanel::SetGraphicsQuality, kMedium);
  bind(view.graphic_high, &SettingsPanel::SetGraphicsQuality, kHigh);
}

void SettingsPanel::MarkQuality(int quality) const {
  // Without this a stored level of 3, for example, would switch off all three markers.
  if (quality != kLow && quality != kMedium && quality != kHigh) return;
  view_.graphic_low.marker->SetActive(quality == kLow);
  view_.graphic_med.marker->SetActive(quality == kMedium);
  view_.graphic_high.marker->SetActive(quality == kHigh);
}

void SettingsPanel::LoadSettings() const {
  // Sound goes first, so that the stored volume is set before the other three setters call
  // PlayClick.
  SoundOnOFF(Settings().Sound > 0);
  VibrateOnOFF(Settings().Vibration);
  SetGraphicsQuality(Settings().GraphicsQuality);
  ToggleShadows(Settings().Shadows);
}

void SettingsPanel::MarkStored() const {
  Mark(view_.soundOn, view_.soundOff, Settings().Sound > 0);
  Mark(view_.vibrateOn, view_.vibrateOff, Settings().Vibration);
  Mark(view_.shadowOn, view_.shadowOff, Settings().Shadows);
  MarkQuality(Settings().GraphicsQuality);
}

void SettingsPanel::SoundOnOFF(bool on) const {
  Mark(view_.soundOn, view_.soundOff, on);
  AudioManager::Instance()->audioSource->SetVolume(on ? 1 : 0);
  // Stored as a number and read back as on when above 0.
  Settings().Sound = on ? 1.f : 0.f;
}

void SettingsPanel::VibrateOnOFF(bool on) const {
  PlayClick();
  Mark(view_.vibrateOn, view_.vibrateOff, on);
  AudioManager::Instance()->is_vibrate = on;
  Settings().Vibration = on;
}

void SettingsPanel::ToggleShadows(bool on) const {
  PlayClick();
  Mark(view_.shadowOn, view_.shadowOff, on);
  Settings().Shadows = on;
  // The menu has no sun of its own; the setting waits for the match.
  if (const Ref<Node> sun = Scenes().Find("Directional Light"); sun && sun->Get<Light>()) Sun().shadow_strength = on;
}

void SettingsPanel::SetGraphicsQuality(int quality) const {
  PlayClick();
  MarkQuality(quality);
  Application::SetQualityLevel(quality);
  Settings().GraphicsQuality = quality;
}

}  // namespace kestrune
