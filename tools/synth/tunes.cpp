// The menu's theme and the winner's march, both in D major, with eight steps to a bar.

#include <map>
#include <sstream>

#include "synth/clip.h"
#include "synth/instruments.h"

namespace kestrune::synth {
namespace {

constexpr int kStepsPerBar = 8;

// The notes of a chord, spelled as in the scores because Band pastes them into score text.
struct Chord {
  const char* root;
  const char* fifth;
  const char* notes;
};

const std::map<std::string, Chord> kChords = {
    {"D", {"D2", "A2", "A3+D4+F#4"}}, {"Em", {"E2", "B2", "B3+E4+G4"}}, {"F#m", {"F#2", "C#3", "A3+C#4+F#4"}},
    {"G", {"G2", "D3", "B3+D4+G4"}},  {"A", {"A2", "E2", "A3+C#4+E4"}}, {"Bm", {"B2", "F#2", "B3+D4+F#4"}},
};

// Two channels, with the bass, the strumming and the drums written out from the chords, one chord to a bar.
class Band {
 public:
  // A step is half a beat, hence 30 and not 60: at 116 beats a minute it lasts 0.259 s, and a bar
  // 2.07 s.
  Band(double beats_per_minute, const std::string& chords) : step_(30 / beats_per_minute) {
    std::istringstream names(chords);
    // The count rises after the body, so inside it `bars_` is the index of the bar being written,
    // which AddDrums relies on.
    for (std::string name; names >> name; ++bars_) {
      // A chord that is not in the table throws std::out_of_range.
      const auto [root, fifth, notes] = kChords.at(name);
      std::ostringstream bass, lute;
      bass << root << ":2 . " << root << ' ' << fifth << ":2 . " << fifth;
      lute << ". " << notes << " . " << notes << " . " << notes << ' ' << notes;
      Add(Play(Bass, step_, bass.str()), bars_, 0.5, 0);
      Add(Play(Lute, step_, lute.str()), bars_, 0.11, -0.5);
      AddDrums();
    }
  }

  void Perform(Instrument instrument, int bar, std::string_view score, double gain, double pan) {
    Add(Play(instrument, step_, score), bar, gain, pan);
  }

  // The length of the bars is passed on its own, because the samples run past it with the 1.2 s of
  // the room. The two characters give each channel echoes of its own.
  Clip Record(std::string name) const {
    return Loop(std::move(name), {left_.InRoom(0.22, 1.2, 0), right_.InRoom(0.22, 1.2, 1)},
                bars_ * kStepsPerBar * step_);
  }

 private:
  void AddDrums() {
    // Every fourth bar, 3, 7, 11 and so on, gets a fill on its last three steps, falling in pitch
    // and moving from left to right.
    const bool turning = bars_ % 4 == 3;
    for (int step = 0; step < kStepsPerBar; ++step) {
      const double bar = bars_ + static_cast<double>(step) / kStepsPerBar;
      if (step % 4 == 0) Add(Thump(140, 55, 0.06), bar, 0.5, 0);
      if (step % 4 == 2) Add(Hiss(2200, 0.035, step).Add(Thump(260, 190, 0.02), 0, 0.4), bar, 0.4, 0.1);
      if (turning && step >= 5) Add(Thump(420 - 35 * step, 200 - 12 * step, 0.05), bar, 0.3, 0.3 * (step - 6));
      Add(Hiss(8000, 0.018, step), bar, step % 2 == 0 ? 0.07 : 0.13, 0.5);
    }
  }

  // `bar` may be a fraction: 3.25 is step 2 of bar 3. The two gains always add up to twice `gain`,
  // so a pan of 0.5 gives 0.75 of it left and 1.25 right.
  void Add(const Sound& sound, double bar, double gain, double pan) {
    left_.Add(sound, bar * kStepsPerBar * step_, gain * (1 - pan / 2));
    right_.Add(sound, bar * kStepsPerBar * step_, gain * (1 + pan / 2));
  }

  double step_;
  int bars_ = 0;
  Sound left_, right_;
};

Clip Theme() {
  // The space at the end of each list keeps the names apart when the lists are joined. They make
  // 24 bars: the verse at 0 and again at 8, the bridge at 16.
  const std::string verse_chords = "D G D A Bm G A D ", bridge_chords = "G A F#m Bm Em G A A ";
  // The lengths in a bar add up to eight, a bare note or dot counting as one: 1+1+1+2+1+1+1 in the
  // first.
  const char* const verse =
      "D5 . F#5 A5:2 F#5 E5 D5 | B4 D5 G5:3 F#5 G5 B5 | A5:2 F#5 D5:2 E5 F#5 A5 | E5:3 C#5 A4:2 . A4 | "
      "B4 . D5 F#5:2 B5 A5 F#5 | G5:2 B5 G5:2 D5 E5 G5 | A5 G5 F#5 E5:2 A4 C#5 E5 | D5:5 .:3";
  const char* const bridge =
      "B4:3 D5 G5:4 | A5:3 G5 E5:2 C#5:2 | F#5:3 E5 C#5:2 A4:2 | B4:2 C#5 D5 F#5:4 | "
      "G5:3 F#5 E5:2 B4:2 | D5:2 G5:2 B5:3 A5 | A5:4 E5:2 G5:2 | E5:4 . A4 B4 C#5";

  Band band(116, verse_chords + verse_chords + bridge_chords);
  band.Perform(Marimba, 0, verse, 0.5, 0.2);
  band.Perform(Flute, 8, verse, 0.3, 0.2);
  band.Perform(Horn, 8, "F#4:8 | G4:8 | F#4:4 A4:4 | E4:8 | F#4:8 | G4:4 B4:4 | A4:4 G4:4 | F#4:6", 0.09, -0.2);
  band.Perform(Horn, 16, bridge, 0.22, 0.1);
  band.Perform(Bell, 16,
               ".:5 D6 B5 G5 | .:8 | .:5 C#6 A5 F#5 | .:5 B5 D6 F#6 | .:8 | .:5 G6 D6 B5 | .:8 | A5 C#6 E6 A6", 0.13,
               -0.6);
  return band.Record("theme");
}

Clip Win() {
  const char* const fanfare =
      "A4 A4:0.5 A4:0.5 D5:2 F#5 D5 A5:2 | B5:3 A5 G5:2 D5:2 | E5 E5:0.5 E5:0.5 A5:2 G5 F#5 E5:2 | F#5:6 .:2 | "
      "F#5 F#5:0.5 F#5:0.5 B5:2 A5 F#5 D5:2 | G5:3 A5 B5:2 G5:2 | A5:2 E5 G5 F#5:2 E5:2 | D5:6";
  Band band(132, "D G A D Bm G A D");
  band.Perform(Horn, 0, fanfare, 0.3, 0.15);
  band.Perform(Marimba, 0, fanfare, 0.18, -0.2);
  band.Perform(Horn, 0, "F#4:8 | G4+B4:8 | E4+C#5:8 | A4+D5:6 .:2 | F#4+B4:8 | G4+D5:8 | A4+C#5:8 | F#4+A4:6", 0.08,
               -0.4);
  // Bars 3 and 7 are where the fanfare rests on a long note and the drums play their fill.
  for (const int bar : {3, 7}) band.Perform(Bell, bar, ".:2 D6 F#6 A6 F#6 D7", 0.16, 0.6);
  return band.Record("win");
}

}  // namespace

std::vector<Clip> Tunes() { return {Theme(), Win()}; }

}  // namespace kestrune::synth
