// The scene that the game comes to after loading and after every match.
#pragma once

namespace kestrune {

class Node;

void BuildMenuScene(Node& root);

}  // namespace kestrune
