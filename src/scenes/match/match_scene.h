// The scene in which one match is played.
#pragma once

namespace kestrune {

class Node;

void BuildMatchScene(Node& root);

}  // namespace kestrune
