// Every sound effect of the game. Those with a pitch keep to the theme's key of D major.

#include <algorithm>
#include <cmath>

#include "synth/clip.h"
#include "synth/instruments.h"

namespace kestrune::synth {
namespace {

// An attack's clip starts with the wind-up; the blow lands with its hit effect.
constexpr double kBlow = 0.7;

Sound Attack(Sound wind_up, const Sound& blow) { return wind_up.Add(blow, kBlow).InRoom(0.15); }

// The landing sounds twice: in full at 0.85 s, then 0.2 s later at 0.35 of its strength, like a
// bounce.
Sound Fall(Sound cry, const Sound& landing) { return cry.Add(landing, 0.85).Add(landing, 1.05, 0.35).InRoom(0.12); }

Sound Explosion(double decay) {
  // With a decay of 0.3 s the noise lasts 1.5 s, and its filter closes over the first 0.6 s.
  return Noise(decay * 5)
      .LowPass(Glide(4000, 180, decay * 2))
      .Shaped(Strike(0.004, decay))
      .Add(Thump(130, 42, decay * 0.6), 0, 0.5);
}

// Little knocks at uneven times, spread over `seconds` and growing quieter.
Sound Scatter(int count, double seconds, const std::function<Sound(double chance)>& knock) {
  Sound sound;
  // Two chances per knock: one for its time, one for the caller. The noise is seeded with `count`,
  // so equal counts give equal patterns, and its 0.01 s must hold twice `count` samples.
  const std::vector<float> chances = Noise(0.01, count).samples;
  for (int i = 0; i < count; ++i) {
    // For chances from -1 to 1 a knock falls in the first 0.7 of its slot, so knocks keep their
    // order. Of 10 knocks over 0.8 s, the one with `i` = 2 and a chance of 0 has a share of 0.235:
    // it comes at 0.188 s with a strength of 0.859.
    const double share = (i + 0.35 * (1 + chances.at(2 * i))) / count;
    sound.Add(knock(chances[2 * i + 1]), seconds * share, 1 - 0.6 * share);
  }
  return sound;
}

Sound Rattle(double seconds) {
  // The count is rounded down: 0.3 s gives 7 knocks, 0.2 s gives 4.
  return Scatter(static_cast<int>(seconds * 24), seconds, [](double chance) {
    return Clang(1050 + 280 * chance, 0.008).Add(Thump(420, 300, 0.012), 0, 0.8).Add(Hiss(3200, 0.004));
  });
}

Sound Sparkle(int count, double seconds, double hertz) {
  return Scatter(count, seconds, [=](double chance) { return Clang(hertz * (1 + 0.25 * chance), 0.035); });
}

// A whistle, a bang and a crackle.
Sound Firework(double from_hertz, double to_hertz, double climb) {
  // The second shaping turns the whistle down to 0.12 before the bang joins it. With a climb of
  // 0.55 s the bang comes at 0.55 s and the crackle starts at 0.7 s.
  return Tone(climb, Glide(from_hertz, to_hertz, climb))
      .Shaped(Swell(climb / 4, climb / 2, climb / 2))
      .Shaped(Steady(0.12))
      .Add(Explosion(0.12), climb)
      .Add(Scatter(22, 0.7, [](double chance) { return Hiss(4500 + 1500 * chance, 0.005); }), climb + 0.15, 0.9);
}

Clip Fire() {
  constexpr double kLength = 4, kOverlap = 0.5;
  // The roar's end lies over its start; the roots keep its power level there.
  const Curve crossfade = [](double t) {
    // The moments 0.25 s and 4.25 s meet in the loop. Both get the root of 0.5, about 0.707, and
    // the squares add up to 1.
    return std::sqrt(std::clamp(std::min(t, kLength + kOverlap - t) / kOverlap, 0.0, 1.0));
  };
  Sound fire = Noise(kLength + kOverlap).LowPass(Wobble(Steady(420), 0.3, 1.25)).Shaped(crossfade);
  const std::vector<float> chances = Noise(0.01, 7).samples;
  for (std::uint32_t i = 0; i < 90; ++i) {
    const double when = (1 + chances.at(3 * i)) / 2, pitch = chances[3 * i + 1], force = chances[3 * i + 2];
    // The fourth power keeps middling crackles faint: a force of 0.5 gives 0.375, a force of 1
    // gives 2.25. Starting by 3.95 s and lasting 0.04 s, a crackle ends before the loop does.
    fire.Add(Hiss(2800 + 1600 * pitch, 0.004, i + 1), when * (kLength - 0.05), 0.25 + 2 * std::pow(force, 4));
  }
  return Loop("fire", {fire}, kLength, kTickLoudness);
}

Clip Fireworks() {
  Sound sky = Firework(1000, 2200, 0.55);
  sky.Add(Firework(1300, 2600, 0.55), 0.9, 0.5).Add(Firework(800, 1700, 0.55), 1.8, 0.8);
  sky.Add(Explosion(0.16), 2.8, 0.4).Add(Firework(2400, 1400, 0.55), 3.15, 0.7);
  // This last rocket bangs at 4.6 s; whatever still sounds at 5.4 s is folded onto the start by
  // `Loop`.
  sky.Add(Firework(1100, 2000, 0.55), 4.05, 0.55);
  return Loop("fireworks", {sky.LowPass(Steady(3200)).InRoom(0.4, 1.4)}, 5.4, kMusicLoudness - 2);
}

// The noise's filter and both tones climb over the whole length. The wobble touches the noise
// alone, as it is applied before the tones are added.
Clip MissileFlight() {
  constexpr double kLength = 3.1;
  return Effect("missile_flight", Noise(kLength)
                                      .LowPass(Glide(260, 2400, kLength), 1.4)
                                      .Shaped(Wobble(Steady(1), 0.25, 23))
                                      .Add(Tone(kLength, Glide(73, 294, kLength), {1, 0.6, 0.4, 0.3}), 0, 0.05)
                                      .Add(Tone(kLength, Glide(587, 1760, kLength)), 0, 0.025)
                                      .Shaped(Swell(0.15, kLength - 0.15, 0.15)));
}

// `Effect` levels each finished mix, so the strengths given to `Add` weigh the parts against one
// another and do not make a clip louder.
void AddCharacters(std::vector<Clip>& clips) {
  const auto step = [&](const char* name, const Sound& sound) { clips.push_back(Effect(name, sound, kTickLoudness)); };
  step("viking_run", Thump(210, 110, 0.035).Add(Hiss(700, 0.02), 0, 0.7));
  step("rani_run", Thump(440, 300, 0.025).Add(Hiss(4200, 0.025), 0.01, 0.5));
  step("knight_run", Thump(260, 170, 0.025).Add(Clang(1500, 0.025), 0.008, 0.22));
  step("magician_run", Thump(330, 520, 0.025).Add(Clang(2349, 0.04), 0.02, 0.07));

  const auto add = [&](const char* name, const Sound& sound) { clips.push_back(Effect(name, sound)); };
  // In the four attacks the whoosh ends about when the blow lands at 0.7 s, here at 0.4 + 0.32 =
  // 0.72 s. A change to `kBlow` means retiming them.
  add("viking_attack", Attack(Cry(Glide(105, 150, 0.3), 0.42, 1.3).Add(Whoosh(250, 1100, 0.32), 0.4, 3),
                              Explosion(0.1).Add(Thump(220, 70, 0.09), 0, 1.4).Add(Clang(330, 0.08), 0, 0.4)));
  add("rani_attack",
      Attack(Cry(Wobble(Glide(380, 520, 0.2), 0.05, 14), 0.34, 1.6).Add(Whoosh(1100, 4200, 0.22), 0.48, 2),
             Thump(520, 180, 0.05).Add(Lute(147, 0), 0, 0.9).Add(Hiss(5000, 0.09), 0, 0.8)));
  add("knight_attack", Attack(Clang(2200, 0.12).Shaped(Swell(0.15, 1, 1)).Add(Whoosh(600, 3000, 0.26), 0.45, 3),
                              Clang(880, 0.16).Add(Hiss(4500, 0.04), 0, 1.5).Add(Thump(240, 120, 0.04))));
  // Starting from an empty `Sound` lets the run of bells be added at a strength of 0.4.
  add("magician_attack",
      Attack(Sound().Add(Play(Bell, 0.08, "D5 F#5 A5 B5 D6 F#6 A6"), 0, 0.4).Add(Whoosh(400, 5000, 0.7)),
             Thump(1500, 140, 0.12).Add(Sparkle(8, 0.35, 3000), 0.04, 0.25)));

  add("viking_death", Fall(Cry(Wobble(Glide(190, 80, 0.8), 0.03, 7), 0.8, 1), Thump(170, 60, 0.07)));
  add("rani_death",
      Fall(Cry(Wobble(Glide(620, 260, 0.75), 0.03, 9), 0.75, 1.5), Thump(300, 140, 0.05).Add(Hiss(4000, 0.08))));
  add("knight_death", Fall(Cry(Glide(270, 130, 0.6), 0.6, 1.15).Add(Sparkle(6, 0.5, 900), 0.5, 0.3), Clang(520, 0.06)));
  add("magician_death",
      Fall(Flute(587, 0.1).Add(Tone(0.75, Wobble(Glide(1175, 220, 0.75), 0.06, 12)).Shaped(Swell(0.02, 0.5, 0.25)),
                               0.08),
           Hiss(900, 0.07).Add(Bell(1175, 0), 0, 0.5)));
}

void AddMatch(std::vector<Clip>& clips) {
  // The room comes before the levelling, so that its echo counts towards the loudness.
  const auto add = [&](const char* name, const Sound& sound) { clips.push_back(Effect(name, sound.InRoom(0.16))); };
  // Bypasses `add`: it gets no room and sits 3 dB lower. The closing thump comes at 0.3 s, as the
  // rattle stops.
  clips.push_back(Effect("dice_roll", Rattle(0.3).Add(Thump(330, 210, 0.025), 0.3), kEffectLoudness - 3));
  add("dice_double", Rattle(0.2).Add(Play(Marimba, 0.09, "D5 A5 . F#5 D6"), 0.15));
  add("swipe", Whoosh(500, 3200, 0.22).Add(Thump(294, 587, 0.06), 0.1, 0.25));
  add("firework", Firework(900, 2100, 0.4));
  add("shield_click", Clang(587, 0.08).Add(Bell(880, 0), 0.07));
  add("shield_apply", Play(Flute, 0.5, "D4+A4+F#5").Add(Whoosh(300, 2400, 0.45), 0, 3).Add(Bell(1175, 0), 0.3, 1.3));
  add("spawn_click", Play(Lute, 0.07, "A4 D5 F#5"));
  add("spawn_apply", Thump(220, 880, 0.12).Add(Play(Marimba, 0.06, "D5 F#5 A5 D6"), 0.12));
  add("nuke_click", Thump(200, 90, 0.04).Add(Play(Flute, 0.07, "B5 . B5"), 0.08, 0.5));
  // F natural lies outside D major, and B to F is a tritone, which makes the alarm jar.
  add("nuke_alarm", Play(Horn, 0.18, "B4 F4 B4 F4"));
  add("nuke_launch", Whoosh(180, 2200, 0.9).Add(Explosion(0.1), 0, 0.4));
  add("nuke_hit", Explosion(0.3).Add(
                      Scatter(10, 0.8, [](double chance) { return Thump(300 + 90 * chance, 150, 0.02); }), 0.25, 0.2));
  add("freeze_click", Play(Bell, 0.05, "B6 F#6 C#7"));
  add("freeze_apply",
      Whoosh(6500, 1400, 0.55).Add(Sparkle(14, 0.6, 3500), 0.1, 0.2).Add(Play(Bell, 0.11, "F#6 C#6 B5"), 0.2, 0.4));
  // The flute enters with the last chord, six steps of 0.09 s in, at 0.54 s.
  add("final_pos", Play(Bell, 0.09, "D5 F#5 A5 D6 . A5 D6+F#6").Add(Play(Flute, 0.6, "D5+A5"), 0.54, 0.4));
}

void AddMenus(std::vector<Clip>& clips) {
  const auto add = [&](const char* name, const Sound& sound) { clips.push_back(Effect(name, sound.InRoom(0.14))); };
  clips.push_back(Effect("button_click", Thump(520, 880, 0.022).Add(Hiss(2500, 0.004), 0, 0.4), kTickLoudness));
  clips.push_back(Effect("spinner_tick", Clang(1400, 0.009).Add(Thump(700, 500, 0.01)), kTickLoudness - 2));
  add("coin", Sparkle(7, 0.3, 2800).Add(Play(Bell, 0.075, "F#6 A6 D7"), 0, 1.2));
  add("purchase",
      Hiss(1500, 0.03).Add(Sparkle(5, 0.16, 3300), 0.05, 0.3).Add(Play(Bell, 0.11, "A5+D6 D6+F#6"), 0.1, 0.6));
  // The lute's eight notes start at 0.3 s, 0.045 s apart, so the run is over by 0.66 s, just
  // before the bells at 0.68 s.
  add("chest_open", Thump(180, 110, 0.05)
                        .Add(Cry(Glide(48, 95, 0.3), 0.3, 1.8), 0.04, 0.8)
                        .Add(Play(Lute, 0.045, "D4 F#4 A4 B4 D5 F#5 A5 B5"), 0.3, 0.6)
                        .Add(Play(Bell, 1, "D6+A6"), 0.68, 0.6));
  // The words before the last chord take 1 + 1 + 1 + 2 + 2 = 7 steps of 0.11 s, so chord and
  // sparkle start together at 0.77 s.
  add("level_up", Play(Horn, 0.11, "A4 D5 F#5 G5+B4:2 A5+C#5:2 D6+F#5:5").Add(Sparkle(10, 0.7, 3500), 0.77, 0.25));
  add("notify_alert", Play(Marimba, 0.1, "A5 E6"));
  add("notify_refused", Play(Horn, 0.14, "F4 C#4:2").LowPass(Steady(1100)));
}

}  // namespace

std::vector<Clip> Effects() {
  std::vector<Clip> clips;
  AddCharacters(clips);
  AddMatch(clips);
  AddMenus(clips);
  return clips;
}

std::vector<Clip> Ambiences() { return {Fire(), Fireworks(), MissileFlight()}; }

}  // namespace kestrune::synth
