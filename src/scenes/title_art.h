// The picture behind the loading screen and the menu: the sky, its drifting clouds and islands, and the logo.
#pragma once

namespace kestrune {

class Node;

void AddSky(Node& parent);
// It bobs gently inside the node that is returned, which is for the caller to place.
Node& AddLogo(Node& parent, float width);

}  // namespace kestrune
