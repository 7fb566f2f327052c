// Writes the tutorial guide's spoken lines into the folder of the game's sounds. The build runs this when the lines
// change.

#include <exception>
#include <filesystem>
#include <iostream>

#include "game/tutorial/tutorial_lines.h"
#include "voice/speaker.h"
#include "voice/spoken_text.h"

int main(int argc, char** argv) try {
  using namespace kestrune;
  if (argc != 2) throw std::invalid_argument("give the folder to write to");
  std::filesystem::create_directories(argv[1]);
  for (std::size_t line = 0; line < kTutorialLines.size(); ++line) {
    const synth::Sound speech = voice::Speak(voice::SpokenText(kTutorialLines[line]));
    synth::WriteWav(voice::GuideClip(TutorialClipName(line), speech), argv[1]);
  }
} catch (const std::exception& error) {
  std::cerr << "voice: " << error.what() << '\n';
  return 1;
}
