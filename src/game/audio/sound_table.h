// Which clip file each category and index of the AudioManager plays. tools/synth makes the files.
#pragma once

#include <vector>

#include "game/audio/audio_manager.h"

namespace kestrune {

std::vector<SoundList> GameSounds();

}  // namespace kestrune
