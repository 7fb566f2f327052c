/*
 * Shows experience that has already been stored. Grant notes the old level and points, adds the
 * gain to the player's record, and hands the old values to a routine that replays the change on
 * the bar. If the level's end is reached, the routine fills a second bar for the new level and
 * opens the level-up panel. That panel closes by playing its animation backwards after a tap.
 */
#include "game/hud/experience_bar.h"

#include "game/audio/audio_manager.h"
#include "game/online/cloud_player_data.h"
#include "game/records/game_manager.h"

namespace kestrune {
namespace {

constexpr Seconds kFillTime = 2, kConfettiDelay = 1;
constexpr int kLevelUpClip = 2;

}  // namespace

ExperienceBar::ExperienceBar(Owner& whole, const View& view) : Owner(PartOf{whole}), view_(view) {
  Listen(view.levelupAnimPanel->OnClick, &ExperienceBar::OnTapLevelupPanel);
}

void ExperienceBar::Grant(int experience, Seconds delay) {
  PlayerData& player = GameManager::Instance()->playerdata;
  // Read before AddExperience changes the record, since the animation starts from the old values.
  const int level = player.PlayerLevel, from = player.PlayerExperience;
  player.AddExperience(experience);
  Run(ShowXpAnimation(level, from, experience, delay));
}

Routine ExperienceBar::ShowXpAnimation(int level, int from, int gained, Seconds delay) {
  const auto start = static_cast<float>(from), end = start + static_cast<float>(gained);
  const auto needed = static_cast<float>(PlayerData::MaxXp(level));
  Show(level, start);
  co_await Wait(delay);
  // At the pace that would take the whole fill time to the end, but only as far as the end of the level.
  const float stop = std::clamp(needed, start, end);
  co_await Over(kFillTime * Clamp01((stop - start) / (end - start)),
                [&](float t) { Show(level, Lerp(start, stop, t)); });
  // Reaching exactly the needed amount goes on to the level-up, with 0 on the new bar.
  if (end < needed) co_return;

  const int reached = GameManager::Instance()->playerdata.PlayerLevel;
  co_await Over(kFillTime, [&](float t) { Show(reached, (end - needed) * t); });
  ShowLevelupAnimation();
}

void ExperienceBar::Show(int level, float experience) const {
  const int needed = PlayerData::MaxXp(level);
  view_.xpSlider->SetRange(0, static_cast<float>(needed));
  view_.xpSlider->SetValue(experience);
  // The cast cuts off the fraction, so 99.7 reads 99 while the slider moves smoothly.
  view_.expText->SetRichText(
      fmt::format("[{}/ <color=#FFD800>{}</color>]", static_cast<std::int64_t>(experience), needed));
  view_.levelTxt1->SetText(fmt::format("Level {}", level));
  view_.levelTxt2->SetText(std::to_string(level));
}

void ExperienceBar::ShowLevelupAnimation() {
  view_.levelupAnimPanel->SetActive(true);
  // OnTapLevelupPanel leaves the speed at -1, so it is set forward again here.
  view_.levelupanimator->SetSpeed(1);
  view_.levelupanimator->Play("levelUpAnimation");
  AudioManager::Instance()->PlaySound(AudioManager::ChestSounds, kLevelUpClip);
  After(kConfettiDelay, [this] { PlayConfettiParticleEffect(); });
  CloudPlayerData::Instance()->SaveGameData();
}

void ExperienceBar::PlayConfettiParticleEffect() const {
  for (const Ref<ParticleSystem>& system : view_.confetti) system->Play();
  AudioManager::Instance()->PlaySound(AudioManager::FireWork);
}

void ExperienceBar::OnTapLevelupPanel() {
  // The prompt appears at the end of the animation, so earlier taps do nothing. Hiding it below
  // makes a second tap do nothing either.
  if (!view_.ontaponlevelcomplete->active()) return;
  PlayClick();
  view_.ontaponlevelcomplete->SetActive(false);
  view_.levelupanimator->SetSpeed(-1);
  // Starts at 1.4 s and runs back to 0, which is why the panel is switched off 1.4 s later.
  view_.levelupanimator->Play("levelUpAnimation", kLevelUpAnimation);
  After(kLevelUpAnimation, [this] { view_.levelupAnimPanel->SetActive(false); });
}

}  // namespace kestrune
