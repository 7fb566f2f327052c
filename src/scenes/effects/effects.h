// The effects of a match. Each call adds one node, which plays from its beginning whenever it is shown. All start
// hidden but for the ice, and are only looks: the game shows, moves and hides them, and makes the sounds.
#pragma once

#include "engine/node.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/particle_system.h"
#include "rules/colour.h"

namespace kestrune::effects {

// On a token, in its space.
Node& AddOfferMarker(Node& token, Colour colour);  // A pulsing ring round its feet: it can be tapped.
Node& AddShieldBubble(Node& token);
Node& AddTokenIce(Node& token);

// Points along +x. The game turns it to point down, and puts it about 0.8 to 1.2 above a token's feet.
Node& AddArrowMarker(Node& root);

// These hide themselves when they are over.
Node& AddHit(Node& root, Colour attacker);  // Put at height 1.1 under the attacker, facing its victim.
Node& AddTileBurst(Node& root);             // Put on a power tile.
Node& AddRespawn(Node& root);               // Put at height 1 under a token.
Node& AddArrival(Node& root);               // Put at height 1 under a token.
Node& AddExplosion(Node& root);             // Put at a token's feet.
Node& AddSmokePuff(Node& root);             // Put 8 in front of the board's camera.

// On a home, in its space.
Node& AddFreezeBeam(Node& home);
Node& AddFire(Node& home);
// Put 6 below the winner's home. They burst above it until hidden.
Node& AddFireworks(Node& root);

// Its node is shown, with the body disabled and the trail not playing. It points forward.
struct Missile {
  Ref<MeshRenderer> body;
  Ref<ParticleSystem> trail;
};
Missile AddMissile(Node& root);

}  // namespace kestrune::effects
