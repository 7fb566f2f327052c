// Writes every sound of the game into a folder. The build runs this.

#include <exception>
#include <iostream>

#include "synth/clip.h"

int main(int argc, char** argv) try {
  using namespace kestrune::synth;
  if (argc != 2) throw std::invalid_argument("give the folder to write to");
  std::filesystem::create_directories(argv[1]);
  for (const auto make : {Effects, Ambiences, Tunes}) {
    for (const Clip& clip : make()) WriteWav(clip, argv[1]);
  }
} catch (const std::exception& error) {
  std::cerr << "synth: " << error.what() << '\n';
  return 1;
}
