// The band. A pitched instrument plays one note, held for about `seconds`, and may ring on after it.
#pragma once

#include <string_view>

#include "synth/sound.h"

namespace kestrune::synth {

using Instrument = Sound (*)(double hertz, double seconds);

Sound Marimba(double hertz, double seconds);
Sound Bell(double hertz, double seconds);
Sound Lute(double hertz, double seconds);
Sound Flute(double hertz, double seconds);
Sound Horn(double hertz, double seconds);
Sound Bass(double hertz, double seconds);

// A drum's body, falling from one pitch to the other.
Sound Thump(double from_hertz, double to_hertz, double decay);
// A burst of noise round one frequency: a tick, a shaker, a snare.
Sound Hiss(double hertz, double decay, std::uint32_t seed = 1);
Sound Whoosh(double from_hertz, double to_hertz, double seconds);
Sound Clang(double hertz, double decay);
// A cartoon cry, "oh" for a `brightness` of 1 and "ah" for 1.5.
Sound Cry(const Curve& hertz, double seconds, double brightness);

// Plays a score, one step every `step` seconds. Words are notes such as C4, F#5 or Bb3, chords such as C4+E4, or "."
// for a rest; ":3" after one makes it last three steps. Bar lines, "|", are only for the reader. Throws on anything
// else.
Sound Play(Instrument instrument, double step, std::string_view score);

}  // namespace kestrune::synth
