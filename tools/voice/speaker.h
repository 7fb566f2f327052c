// The guide's voice: speaks a text with the speech synthesiser and finishes it like every other clip of the game.
#pragma once

#include <string>
#include <string_view>

#include "synth/clip.h"

namespace kestrune::voice {

// The text spoken at the game's sample rate, as the synthesiser leaves it. Throws when it says nothing.
synth::Sound Speak(std::string_view text);

// `speech` with the silence at either end cut to a breath, faded in and out so that it cannot click, and brought to
// the loudness of the effects. Throws when it holds nothing to hear.
synth::Clip GuideClip(std::string name, const synth::Sound& speech);

}  // namespace kestrune::voice
