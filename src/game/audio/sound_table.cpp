/*
 * Builds the table in which AudioManager looks clips up purely by position: the outer place is the
 * category, the inner one the clip index. The leading strings are labels that its lookup does not
 * read.
 */
#include "game/audio/sound_table.h"

#include "game/audio/guide_clips.h"

namespace kestrune {

// In the order of AudioManager::soundType. An empty name keeps the place of an index that nothing plays.
std::vector<SoundList> GameSounds() {
  // Yields guide_00 to guide_33, so a clip's index in TutorialSounds is the number of its line.
  std::vector<std::string> guide;
  for (std::size_t line = 0; line < kGuideClips; ++line) guide.push_back(TutorialClipName(line));
  // A new category needs the same place here as in the enum. BurningSound has no clips, but its
  // row keeps ShieldSounds at 17; likewise the two blanks in NotifyAlert keep notify_refused at
  // index 3.
  return {
      {"ThemeMusic", {"theme"}},
      {"VikingRun", {"viking_run"}},
      {"VikingAttack", {"viking_attack"}},
      {"VikingDeath", {"viking_death"}},
      {"TribalRun", {"rani_run"}},
      {"TribalAttck", {"rani_attack"}},
      {"TribalDeath", {"rani_death"}},
      {"KnightRun", {"knight_run"}},
      {"KnightAttack", {"knight_attack"}},
      {"KnightDeath", {"knight_death"}},
      {"MagicianRun", {"magician_run"}},
      {"MagicianAttack", {"magician_attack"}},
      {"MagicianDeath", {"magician_death"}},
      {"DiceRoll", {"dice_roll", "dice_double"}},
      {"Swipe", {"swipe"}},
      {"FireWork", {"firework"}},
      {"BurningSound", {}},
      {"ShieldSounds", {"shield_click", "shield_apply"}},
      {"SpawnSounds", {"spawn_click", "spawn_apply"}},
      {"NukeSounds", {"nuke_click", "nuke_alarm", "nuke_launch", "nuke_hit"}},
      {"FreezeSounds", {"freeze_click", "freeze_apply"}},
      {"FinalPosSound", {"final_pos"}},
      {"WinMusic", {"win"}},
      {"ButtonClick", {"button_click"}},
      {"CoinSound", {"coin"}},
      {"ChestSounds", {"purchase", "chest_open", "level_up"}},
      {"SpinnerSound", {"spinner_tick"}},
      {"NotifyAlert", {"notify_alert", "", "", "notify_refused"}},
      {"TutorialSounds", std::move(guide)},
  };
}

}  // namespace kestrune
