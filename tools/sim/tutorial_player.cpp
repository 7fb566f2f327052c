/*
 * Plays the tutorial by choosing each tap from what the game shows at that moment. Questions about
 * the game run through `phone_.Inside`, and taps go out by node name or screen position. A move
 * walks down a list of things that may want a tap and stops at the first that applies, so the
 * order of the checks is the player's priority. Waits, stray taps and token picks draw on one
 * seeded source, so an added draw shifts those after it.
 */
#include "sim/tutorial_player.h"

#include "engine/widgets/image.h"
#include "game/match/control_manager.h"
#include "game/powerups/power_up_script.h"
#include "game/records/game_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "sim/table.h"

namespace kestrune::sim {
namespace {

// One move in twelve on average, as `Range` leaves out its upper end.
constexpr int kActsPerFidget = 12;
constexpr std::string_view kSkip = "Skip";

bool Shown(std::string_view name) {
  const Ref<Node> node = Scenes().Find(name);
  return node && node->shown();
}

}  // namespace

bool TutorialPlayer::playing() const {
  return phone_.Inside([] {
    // GameManager is reached only once the other two instances exist.
    return ControlManager::Instance() && TutorialManager::Instance() && GameManager::Instance()->isTutorialActive;
  });
}

std::optional<int> TutorialPlayer::step() const {
  return phone_.Inside([]() -> std::optional<int> {
    const Ref<TutorialManager> director = TutorialManager::Instance();
    if (!director || !GameManager::Instance()->isTutorialActive) return std::nullopt;
    if (director->currentStep >= static_cast<int>(director->tutorialSteps.size())) return std::nullopt;
    return director->step().StepNo;
  });
}

// Where the finger taps: the middle of the circle round its tip.
std::optional<Vec2> PointedAt() {
  // A hidden finger gives no target; a finger without a circle gives its own position.
  const Ref<Node> finger = Scenes().Find("Finger");
  if (!finger || !finger->shown()) return std::nullopt;
  const Ref<Node> circle = finger->Find("Circle");
  return Vec2(circle ? circle->WorldPosition() : finger->WorldPosition());
}

std::optional<Vec2> TutorialPlayer::PointerTarget() const { return phone_.Inside(PointedAt); }

void TutorialPlayer::Dawdle() { simulator_.Wait(random_.Between(0.1f, 0.6f)); }

void TutorialPlayer::Move() {
  if (!playing()) return;
  if (careless_ && random_.Range(0, kActsPerFidget) == 0) return Fidget();

  // A stray tap may have paused the match or asked to leave it: the player stays. A panel on its way in or out is
  // waited for.
  for (const auto& [panel, stay] : {std::pair("PausePanel", "Resume"), {"QuitPanel", "QuitPanel/Card/Stay"}}) {
    if (!phone_.Inside([panel = panel] { return Shown(panel); })) continue;
    // The move ends here even when the button cannot be tapped yet, so that nothing else is tapped
    // around a moving panel.
    if (phone_.CanTap(stay)) phone_.Tap(stay);
    return;
  }
  if (phone_.Inside([] { return Shown("FreezePanel"); }) && phone_.CanTap("Homes/Yellow"))
    return phone_.Tap("Homes/Yellow");
  // Takes the first ready power by index. Node names count from one, so index 0 is tapped as
  // RedPower1.
  const std::optional<int> lit = phone_.Inside([]() -> std::optional<int> {
    const auto& status = PowerUpScript::Instance()->older.status[Colour::kRed];
    for (int power = 0; power < OlderPowers::kPowerCount; ++power) {
      if (status[power] == OlderPowers::Status::kReady) return power;
    }
    return std::nullopt;
  });
  if (lit && phone_.CanTap(fmt::format("RedPower{}", *lit + 1))) return phone_.Tap(fmt::format("RedPower{}", *lit + 1));
  const std::string dice = phone_.Inside([] { return OnSeat(Colour::kRed, "Dice"); });
  if (phone_.Inside([] { return Match().dice.invites(Colour::kRed); }) && phone_.CanTap(dice)) return phone_.Tap(dice);

  // Tokens of every colour are tried, not just red's. They stay in colour and index order, which
  // `front` and `back` below rely on.
  std::vector<std::string> tokens;
  for (const Colour colour : kColours) {
    for (int index = 0; index < kTokensPerColour; ++index) {
      if (const std::string token = phone_.Inside([&] { return TokenName(colour, index); }); phone_.CanTap(token))
        tokens.push_back(token);
    }
  }
  // Step 8 takes the lowest bit and step 16 the next. Seed 6, binary 110, thus taps the first
  // token at step 8 and the last at step 16.
  if (const std::optional<int> now = step(); tokens.size() > 1 && (now == 8 || now == 16)) {
    const bool later = now == 8 ? seed_ & 1 : seed_ >> 1 & 1;
    return phone_.Tap(later ? tokens.back() : tokens.front());
  }
  if (!tokens.empty()) return phone_.Tap(tokens[random_.Range(0, static_cast<int>(tokens.size()))]);
  if (const std::optional<Vec2> target = PointerTarget()) return phone_.TapAt(*target);
  // To read on: a part of the screen where nothing is.
  const Vec2 screen = phone_.Inside([] { return Screen::Size(); });
  phone_.TapAt(screen * Vec2(random_.Between(0.4f, 0.6f), random_.Between(0.08f, 0.14f)));
}

// A tap where nothing asks for one, or a pause of the match.
void TutorialPlayer::Fidget() {
  if (random_.Range(0, 3) == 0 && phone_.CanTap("Pause")) {
    phone_.Tap("Pause");
    simulator_.Wait(random_.Between(0.3f, 3));
    // If Resume cannot be tapped yet, the match stays paused and a later `Move` deals with the
    // panel.
    if (phone_.CanTap("Resume")) phone_.Tap("Resume");
    return;
  }
  const Vec2 point = phone_.Inside([] { return Screen::Size(); }) * Vec2(random_.Between(0, 1), random_.Between(0, 1));
  // A point on the shown Skip button is dropped, and the fidget passes without a tap.
  const bool on_skip = phone_.Inside([&] {
    const Ref<Node> buttons = Scenes().Find("TutorialButtons");
    return buttons && buttons->shown() && buttons->Find(kSkip)->WorldRect().Contains(point);
  });
  if (!on_skip) phone_.TapAt(point);
}

}  // namespace kestrune::sim
