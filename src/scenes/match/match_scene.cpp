/*
 * Builds a whole match as one tree of nodes. Each helper adds its part below the root or a given
 * node, and most return references, often gathered in a View, which BuildMatchScene passes on to
 * the components that work with them. So the board, the tokens and the seats come first, the
 * managers that use them follow, and the tutorial, which points at parts of nearly all of these,
 * comes after them. The last step searches the finished tree for the pictures of its particles.
 */
#include "scenes/match/match_scene.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/paint_ahead.h"
#include "engine/world/camera.h"
#include "game/effects/arrow_bounce.h"
#include "game/hud/board_view.h"
#include "game/hud/pan_pinch_camera_movement.h"
#include "game/match/board_layout.h"
#include "game/match/control_manager.h"
#include "game/match/freeze_base.h"
#include "game/powerups/power_up_effects_handler.h"
#include "game/powerups/power_up_manager.h"
#include "game/powerups/power_up_script.h"
#include "scenes/board/board.h"
#include "scenes/effects/effects.h"
#include "scenes/figures/figure.h"
#include "scenes/match/match_screen.h"
#include "scenes/match/power_up_screens.h"
#include "scenes/match/seats.h"
#include "scenes/match/tutorial_screens.h"
#include "scenes/match/tutorial_steps.h"
#include "ui/kit.h"

namespace kestrune {
namespace {

VirtualCamera& AddBoardCamera(Node& root) {
  root.AddChild("Main Camera").Add<Camera>(kHorizon);
  Node& view = root.AddChild("MainVirtualCam").SetPosition({21.5f, 33, -19.5f}).LookAt(kViewCentre);
  // The wheel should zoom both ways from the resting view, and the board keep up with the mouse.
  view.Add<PanPinchCameraMovement>(
      PanPinchCameraMovement::Settings{.minFOV = 10, .maxFOV = 24, .panSpeed = 1, .zoomSpeed = 0.45f});
  // The resting 15 has to stay between the limits above, 10 and 24, for the wheel to work both
  // ways.
  return view.Add<VirtualCamera>(15.f, 10);
}

// The camera's node starts inactive, so that the board's view stays until the close-up is switched
// on. The hits are made here, one for each colour, rather than at the moment of a kill.
KillSequence::View AddKillCloseUp(Node& root) {
  VirtualCamera& camera = root.AddChild("CutSceneCam").SetActive(false).Add<VirtualCamera>(45.f, 20);
  camera.near = 1.1f;  // Cuts away whatever stands right in front of the lens.
  PerColour<Ref<Node>> hits;
  for (const Colour colour : kColours) hits[colour] = effects::AddHit(root, colour);
  return {.cutSceneCam = camera, .hitEffects = hits};
}

// The tokens lie in one flat array, colour after colour in the order of kColours. With four to a
// colour, i = 6 would be token 2 of the second colour. BuildMatchScene counts on this order when
// it picks out the red and the yellow figures.
std::array<Ref<TokenScript>, kTokenCount> AddTokens(Node& root) {
  Node& parent = root.AddChild("Tokens");
  std::array<Ref<TokenScript>, kTokenCount> tokens;
  for (int i = 0; i < kTokenCount; ++i) {
    const Colour colour = kColours[i / kTokensPerColour];
    const int index = i % kTokensPerColour;
    Node& node = parent.AddChild(fmt::format("{}Token{}", kColourNames[colour], index));
    // The marker, the figure and the bubble are children of the token's node, so they move and
    // scale with it.
    Node& marker = effects::AddOfferMarker(node, colour);
    const Figure figure = AddFigure(node, colour);
    const TokenScript::View view{
        marker, figure.animator, figure.body, effects::AddShieldBubble(node),
        node.Add<BoxCollider>(Vec3(0.52f, 0.85f, 0.52f), Vec3(0, 0.42f, 0), TokenScript::kLayer)};
    // The place and the scale are set before the script is added, so they already hold when it is
    // made.
    tokens[i] =
        node.SetPosition(BasePosition(colour, index)).SetScale(kTokenScale).Add<TokenScript>(colour, index, view);
  }
  return tokens;
}

ArrowMarkers::View AddArrowMarkers(Node& root) {
  ArrowMarkers::View markers;
  // The inner assignment fills the entry in the View, and its result is the reference through
  // which the bounce is added.
  for (Ref<Node>& marker : markers) (marker = effects::AddArrowMarker(root))->Add<ArrowBounce>(0.25f, 0.35f);
  return markers;
}

PerColour<Ref<FreezeBase>> AddHomeFreezes(const Board& board) {
  PerColour<Ref<FreezeBase>> houses;
  for (const Colour colour : kColours) {
    Node& home = board.homes[colour]->node();
    // The box is 1.9 high with its middle at 0.95, so it stands on the home's ground. It starts
    // disabled, and FreezeBase holds the reference by which it can be enabled.
    BoxCollider& collider = home.Add<BoxCollider>(Vec3(1.5f, 1.9f, 1.5f), Vec3(0, 0.95f, 0));
    collider.SetEnabled(false);
    houses[colour] =
        home.Add<FreezeBase>(FreezeBase::View{board.homes[colour], effects::AddFreezeBeam(home), collider});
  }
  return houses;
}

BoardEffects::View AddBoardEffects(Node& root, const Board& board) {
  Node& arrival = effects::AddArrival(root);
  AudioSource& fireworks = effects::AddFireworks(root).Add<AudioSource>("fireworks", true);
  // The fires burn at each home but share one sound, which therefore has a node of its own. The
  // fireworks carry theirs on their own node.
  AudioSource& fire_sound = root.AddChild("FireSound").Add<AudioSource>("fire", true);
  PerColour<BoardEffects::Home> homes;
  for (const Colour colour : kColours)
    homes[colour] = {board.homes[colour], effects::AddFire(board.homes[colour]->node())};
  return {.tokenFinalPosEffect = arrival,
          .crystal = board.crystal,
          .homes = homes,
          .fireWork = fireworks,
          .firesound_obj = fire_sound};
}

// The flight's sound sits on the body's node and goes where the missile goes. The explosion hangs
// from the root instead, so the missile's movement does not carry it along.
HomingMissile& AddHomingMissile(Node& root) {
  const effects::Missile missile = effects::AddMissile(root);
  Node& node = missile.body->node();
  return node.Add<HomingMissile>(HomingMissile::View{
      missile.body, missile.trail, node.Add<AudioSource>("missile_flight", false), effects::AddExplosion(root)});
}

void AddPowerUpManager(Node& root, const Seats& seats) {
  std::array<Ref<Node>, kColourCount> bursts;
  for (int square = 0; square < kRingSquares; ++square) {
    if (!IsPowerTile(square)) continue;
    // The arm of the board gives the index: if an arm had 13 squares, a power tile at 21 would
    // fill entry 1. This needs one power tile to an arm, since a second would replace the first
    // one's reference.
    bursts[square / kSquaresPerArm] = effects::AddTileBurst(root).SetPosition(ReturnposUsingCount(square));
  }
  Node& node = root.AddChild("PowerUpManager");
  // The ice is not made here but by this function, on the token it is given. It captures nothing,
  // so it can be called long after the scene has been built.
  node.Add<PowerUpManager>(
      PowerUpManager::View{.spriteRegistry = PowerUpIcons(),
                           .holdersBySlot = seats.holders,
                           .powerupGenerateEffect = bursts,
                           .freezeEffectPrefab = [](Node& token) { return Ref(effects::AddTokenIce(token)); }});
  node.Add<PowerUpEffectsHandler>();
}

// The director sees the tokens' figures and the screen's parts through the targets of its steps.
void AddTutorial(Node& root, const TutorialScreen& screen, const TutorialTargets& targets) {
  Node& node = root.AddChild("TutorialManager");
  // The controller is added to the same node while the view is being filled, and so before the
  // TutorialManager that refers to it.
  TutorialManager::View view{.overlay = screen.overlay,
                             .spotlight = screen.spotlight,
                             .guide = screen.guide,
                             .clickGuide = screen.clickGuide,
                             .aiController = node.Add<CustomAIController>(),
                             .skipbtn = screen.skipbtn,
                             .voiceTogglebtn = screen.voiceTogglebtn,
                             .voiceOn = screen.voiceOn,
                             .voiceOff = screen.voiceOff,
                             .myTokenMeshes = targets.redTokenMeshes};
  node.Add<TutorialManager>(std::move(view), TutorialSteps(targets));
}

// The pictures of the particles in the world below `node`, once each. A canvas's are drawn as part of the interface.
void AddParticlePictures(const Node& node, std::vector<Sprite>& pictures) {
  // Returning here leaves out everything below the canvas as well, not just the canvas itself.
  if (node.Get<Canvas>()) return;
  for (const Behaviour& behaviour : node.behaviours()) {
    const auto* particles = dynamic_cast<const ParticleSystem*>(&behaviour);
    // The cast gives null for other kinds of behaviour, so that test must come before the sprite
    // is read.
    if (particles && std::ranges::find(pictures, particles->sprite()) == pictures.end())
      pictures.push_back(particles->sprite());
  }
  for (const Node& child : node.children()) AddParticlePictures(child, pictures);
}

}  // namespace

// The order matters twice: later parts of the interface lie over earlier ones, and the tokens and the power-ups start
// before the ControlManager, which starts before the match screen.
void BuildMatchScene(Node& root) {
  // The homes and the crystal in `board` are used again below, for the effects and the freezes.
  const Board board = BuildBoard(root);
  VirtualCamera& camera = AddBoardCamera(root);
  const auto tokens = AddTokens(root);

  Node& hud = AddCanvas(root, "Hud", theme::kScreenLayer);
  const Seats seats = AddSeats(hud);
  const OlderPowers::Buttons older_buttons = AddOlderPowerButtons(hud);
  Node& overlays = AddCanvas(root, "PowerUps", theme::kOverlayLayer);
  AddPowerUpCards(overlays, effects::AddSmokePuff(root));
  AddPowerUpInfoPopup(overlays);

  AddPowerUpManager(root, seats);
  const FreezePanel::View freeze_panel = AddFreezePanel(overlays);
  root.AddChild("PowerUpScript")
      .Add<PowerUpScript>(PowerUpScript::View{freeze_panel, AddBoardEffects(root, board), older_buttons,
                                              AddHomingMissile(root), camera});

  // The button stays hidden, but it is still made, because the ControlManager's view refers to it
  // and to its label.
  Button& debug_quality = kit::TextButton(hud, "GraphicButton", "", kit::Hue::kPurple);
  debug_quality.SetActive(false);
  // The freezes, arrows, close-up and respawn effect are made while the view is filled, so they
  // exist before the manager does.
  root.AddChild("ControlManager")
      .Add<ControlManager>(ControlManager::View{
          .AllTokens = tokens,
          .actualHouses = AddHomeFreezes(board),
          .seats = seats.panels,
          .arrowMarkers = AddArrowMarkers(root),
          .kill = AddKillCloseUp(root),
          .respawnHealth = effects::AddRespawn(root),
          .graphicButton = debug_quality,
          .graphicText = debug_quality.node().GetBelow<Label>(),
      });
  const Ref<Node> power_info_toggle = AddMatchScreen(root, hud, camera);

  std::array<Ref<Node>, kTokensPerColour> red_figures, yellow_figures;
  for (int index = 0; index < kTokensPerColour; ++index) {
    // Red needs no offset because its tokens come first in the array. Yellow's start at its
    // colour's number times the tokens per colour, which holds as long as kColours follows the
    // order of the enum.
    red_figures[index] = tokens[index]->view().figure->node();
    yellow_figures[index] = tokens[static_cast<int>(Colour::kYellow) * kTokensPerColour + index]->view().figure->node();
  }
  // This entry may be empty, so it is tested below before its node is asked for, and the tutorial
  // then gets an empty reference.
  const Ref<Button> shield = older_buttons[Colour::kRed][OlderPowers::Shield];
  const TutorialScreen tutorial = AddTutorialScreen(root);
  // Seat 0 is taken as red's, for both its die and its panel.
  AddTutorial(root, tutorial,
              {.redDice = seats.panels.panels[0].teamDice->node(),
               .redTokenMeshes = red_figures,
               .yellowTokenMeshes = yellow_figures,
               .redSeat = seats.panels.panels[0].teamUI->node(),
               .readOn = tutorial.guide.readOn,
               .powerInfoToggle = power_info_toggle,
               .shieldButton = shield ? Ref<Node>(shield->node()) : Ref<Node>(),
               .yellowFreeze = freeze_panel.homes[Colour::kYellow]->node()});

  // Painted with the match's first picture rather than when an effect first plays.
  PaintAhead::Looks particles;
  // This must follow everything that adds particles to the world, since it finds only what is
  // already in the tree.
  AddParticlePictures(root, particles.particles);
  root.AddChild("ParticlePictures").Add<PaintAhead>(std::move(particles));
}

}  // namespace kestrune
