// The first scene: the logo and a progress bar, and the managers that last for the whole run.
#pragma once

namespace kestrune {

class Node;

void BuildLoadingScene(Node& root);

}  // namespace kestrune
