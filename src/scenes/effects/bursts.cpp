// The short celebrations on the board, and the puff of smoke before the camera.

#include "game/match/board_layout.h"
#include "scenes/effects/effects.h"
#include "scenes/effects/parts.h"
#include "scenes/palette.h"

namespace kestrune::effects {
namespace {

// For the effects that are put at height 1.
constexpr float kUpToTheTiles = kBoardTop - 1;

// The last mote may be born at the end of the duration and live one second more, so the caller's
// node has to last at least a second longer than this duration.
void AddRisingMotes(Node& ground, Rgba colour, Seconds duration) {
  AddParticles(ground, {.sprite = Sprite("effects/sparkle"),
                        .rate = 26,
                        .duration = duration,
                        .life = {0.6f, 1},
                        .area = {0.55f, 0, 0.55f},
                        .spread = 8,
                        .speed = {1.4f, 2.8f},
                        .size = {0.25f, 0.5f},
                        .end_scale = 0.4f,
                        .colours = {kWhite, colour}});
}

}  // namespace

// It is put on the tile itself, so unlike the respawn and the arrival it needs no lowering to the
// board.
Node& AddTileBurst(Node& root) {
  Node& burst = AddBrief(root, "Tile burst", 1.5f);
  AddShockwave(burst, kViolet, 1.3f);
  AddShockwave(burst, kGold, 0.95f, 0.15f);
  AddShaft(burst, kViolet, 0.4f, 2.6f, 0.9f);
  AddStarFountain(burst, {kGold, kPink, kPaleGold}, 18, 1.5f);
  // Half a second of motes and a life of up to 1 s just fill the node's 1.5 s.
  AddRisingMotes(burst, kPink, 0.5f);
  return burst;
}

Node& AddRespawn(Node& root) {
  Node& respawn = AddBrief(root, "Respawn", 2);
  // The node is put at height 1, and 1 + (kBoardTop - 1) is kBoardTop, so whatever hangs from here
  // lies on the tiles.
  Node& ground = Above(respawn, kUpToTheTiles);
  AddRuneCircle(ground, kTeamPaint[Colour::kBlue].main, 0.85f, 1.6f);
  AddShockwave(ground, kIce, 1.3f);
  AddShaft(ground, kIce, 0.45f, 3, 1.3f);
  AddRisingMotes(ground, kFrost, 1);
  return respawn;
}

// The longest of the three, at 3.2 s: the motes may last until 3.1 s and the confetti until 2.8 s.
// Lengthening either means lengthening the node too.
Node& AddArrival(Node& root) {
  Node& arrival = AddBrief(root, "Arrival", 3.2f);
  Node& ground = Above(arrival, kUpToTheTiles);
  AddRuneCircle(ground, kAmber, 0.85f, 2.6f);
  for (const Seconds delay : {0.f, 0.25f, 0.5f}) AddShockwave(ground, kGold, 1.7f, delay);
  AddShaft(ground, kGold, 0.46f, 3.6f, 2.4f);
  AddStarFountain(ground, {kGold, kPaleGold, kAmber}, 20, 1.8f);
  AddRisingMotes(ground, kPaleGold, 2.1f);
  // Thrown out fast, but the strong drag soon spends that speed, and the weak gravity then lets
  // the pieces flutter down.
  AddParticles(Above(ground, 0.6f), {.sprite = Sprite("effects/confetti"),
                                     .burst = 60,
                                     .life = {1.8f, 2.8f},
                                     .spread = 50,
                                     .speed = {4, 10},
                                     .gravity = {0, -3.4f, 0},
                                     .drag = 3,
                                     .size = {0.16f, 0.26f},
                                     .spin = {-500, 500},
                                     .colours = {kPink, kGold, kIce, kViolet, kTeamPaint[Colour::kGreen].light},
                                     .fade_in = 0,
                                     .fade_out = 0.2f});
  // The outer node, not the lowered ground, is returned, because that is the one the game moves
  // and shows.
  return arrival;
}

// Hangs before the camera, so nothing here is tied to the height of the board. The puffs are gone
// after 1 s at most, well within the node's 1.5 s.
Node& AddSmokePuff(Node& root) {
  Node& puff = AddBrief(root, "Smoke puff", 1.5f);
  // Born all at once in a small cluster, they are soon slowed by the drag, and go on swelling to
  // half as large again while they fade.
  AddParticles(puff, {.sprite = Sprite("effects/puff"),
                      .burst = 22,
                      .life = {0.6f, 1},
                      .area = Vec3(0.15f),
                      .speed = {1.4f, 2.6f},
                      .gravity = {0, 0.8f, 0},
                      .drag = 5,
                      .size = {0.26f, 0.42f},
                      .end_scale = 1.5f,
                      .spin = {-50, 50},
                      .colours = {kWhite, Hex(0xEDE6FF)},
                      .fade_in = 0.04f,
                      .fade_out = 0.5f});
  AddStarFountain(puff, {kGold, kPaleGold}, 10, 0.7f);
  return puff;
}

}  // namespace kestrune::effects
