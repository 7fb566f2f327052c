// Every piece of the interface kit on one screen, for looking at. It is not part of the game.
#pragma once

namespace kestrune {
class Node;
}

namespace kestrune::sim {

void BuildKitSheet(Node& root);

}  // namespace kestrune::sim
