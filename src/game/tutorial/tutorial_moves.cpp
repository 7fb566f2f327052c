// The moves that the steps are written in.
#include "engine/input.h"
#include "engine/widgets/pointer_router.h"
#include "game/audio/audio_manager.h"
#include "game/match/control_manager.h"
#include "game/tutorial/tutorial_lines.h"
#include "game/tutorial/tutorial_manager.h"

namespace kestrune {
namespace {

constexpr Seconds kOpponentThinks = 0.4f;
// How long the board stands rearranged behind the closed overlay before it opens.
constexpr Seconds kRearranged = 0.5f;

// The primary pointer went down in this frame.
bool Pressed() { return Input().PointerWentDown(); }

// A press on the skip or the voice button, or on any other, is not an answer to the guide.
bool PressedOutsideButtons() {
  if (!Pressed()) return false;
  const Ref<Control> selected = Pointer().selected();
  return !(Pointer().IsOverInterface(Input().pointer()) && selected && selected->node().Get<Button>());
}

}  // namespace

template <class... Args>
Subscription TutorialManager::Once(Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> handler) {
  auto own = std::make_shared<Subscription>();
  *own = event.Subscribe([own, handler = std::move(handler)](Args... args) {
    own->Cancel();
    handler(args...);
  });
  return own->Alias();
}
template Subscription TutorialManager::Once(Event<>&, std::function<void()>);
template Subscription TutorialManager::Once(Event<int>&, std::function<void(int)>);

Subscription TutorialManager::Once(Event<>& event, void (TutorialManager::*handler)()) {
  return Once<>(event, [this, handler] { (this->*handler)(); });
}

Subscription TutorialManager::Once(Event<int>& event, void (TutorialManager::*handler)(int)) {
  return Once<int>(event, [this, handler](int value) { (this->*handler)(value); });
}

Routine TutorialManager::CharacterIn() { co_await HideCharacterCoroutine(false); }
Routine TutorialManager::CharacterOut() { co_await HideCharacterCoroutine(true); }

Routine TutorialManager::Narrate(int clip) {
  AudioManager::Instance()->PlayTutorialSound(AudioManager::TutorialSounds, clip);
  co_await ShowDialogAndWaitForCompletion();
}

Routine TutorialManager::Narrate(int clip, std::string text) {
  bool complete = false;
  const Subscription typed = Once(guide_.dialogtext().OnTypewritingComplete, [&complete] { complete = true; });
  AudioManager::Instance()->PlayTutorialSound(AudioManager::TutorialSounds, clip);
  guide_.dialogtext().SetText(std::move(text));
  co_await Until([&complete] { return complete; });
}

Routine TutorialManager::ReadOn(int clip) {
  co_await Narrate(clip, std::string(kTutorialLines.at(clip)));
  co_await WaitReal(0.5f);
  GuideOnText();
  co_await WaitForTap();
  ReleasePointer();
}

// A press that began in an earlier frame, such as the one that finished the typing, does not count.
Routine TutorialManager::WaitForTap() {
  co_await NextFrame();
  co_await Until(Pressed);
}

Routine TutorialManager::WaitForTapOutsideButtons() {
  co_await NextFrame();
  co_await Until(PressedOutsideButtons);
}

// At the end of the box, so that the finger hides none of the words.
void TutorialManager::GuideOnText() { PointAt(guide_.readOn(), OBJECTTYPE::isUI); }

void TutorialManager::PointAt(Ref<Node> target, OBJECTTYPE type) {
  clickAnimCoroutine.Cancel();
  clickAnimCoroutine = clickGuide().Run(clickGuide().ShowClickGuide(target, type));
}

void TutorialManager::ReleasePointer() const { clickGuide().isuserresponded = true; }

void TutorialManager::HidePointer() const {
  ReleasePointer();
  clickGuide().ToggleClickAnimation(false);
}

void TutorialManager::LetTouchesThrough() const { spotlight_.SetBlocking(false); }

// The veil dims only while the guide says what its hole shows: a dim screen without a word reads as a fault. Without
// words the veil opens, and the pointer alone shows the way.
void TutorialManager::SpotlightOn(Ref<Node> target, OBJECTTYPE type, OBJECTSHAPE shape) {
  if (guide_.speaking()) return HighlightObject(target, type, shape);
  if (spotlight_.material().GetFloat("_RectWidth", Spotlight::kAllDark) < Spotlight::kNoOverlay) StartFade();
}

void TutorialManager::SpotlightStep(OBJECTSHAPE shape) {
  if (step().TargetElement) SpotlightOn(step().TargetElement, step().ObjectType, shape);
}

// The overlay dims the interface with the world, as it does round a hole: a world gone dark under a bright interface
// would look as if it had failed to draw.
Routine TutorialManager::Rearrange(void (TutorialManager::*rearrange)()) {
  co_await FadeInOutBlackBackground(false);
  (this->*rearrange)();
  co_await WaitReal(kRearranged);
  co_await FadeInOutBlackBackground(true);
}

void TutorialManager::StartFade() { spotlight_.Run(spotlight_.FadeInOutBlackBackground(true)); }

Routine TutorialManager::PlayerTurn(int dice) {
  Got_My_Turn = false;
  const Subscription turn = Once(CTRLMg().tutorial.OnMyTurn, &TutorialManager::GotMyTurn);
  DiceNumber = dice;
  Giveturn(kRed);
  co_await Until([this] { return Got_My_Turn; });
  Got_My_Turn = false;
}

Routine TutorialManager::PlayerRoll() {
  const Subscription rolled = Once(CTRLMg().tutorial.OnDiceRollCompleteAction, &TutorialManager::OnDiceRollComplete);
  co_await Until([this] { return isdicerolled; });
  isdicerolled = false;
}

Routine TutorialManager::PlayerPicks(int token) {
  if (token != kAnyToken) {
    SpotlightOn(view_.myTokenMeshes.at(token), OBJECTTYPE::isMesh);
    PointAt(view_.myTokenMeshes.at(token), OBJECTTYPE::isMesh);
    CTRLMg().tutorial.ChooseParticularToken(token);
  }
  CTRLMg().tutorial.AllowPlayerToTouchTT(true);
  const Subscription picked =
      Once(CTRLMg().tutorial.OnTokenSelectionAction, &TutorialManager::OnTokenSelectionComplete);
  co_await Until([this] { return isTokenSelected; });
  isTokenSelected = false;
}

Routine TutorialManager::PlayerRun() {
  const Subscription stopped = Once(CTRLMg().tutorial.OnMyTokenRunComplete, &TutorialManager::OnMyTokenRunComplete);
  co_await Until([this] { return onmytokenruncomplete; });
  onmytokenruncomplete = false;
}

Routine TutorialManager::OpponentMove(int dice, int token) {
  const Subscription chosen = Once(CTRLMg().tutorial.OnEnemyTokenChoose, &TutorialManager::OnEnemyTokenChoose);
  aiController().AITakeTurn(dice, token);
  co_await Until([this] { return OnenemyChooseToken; });
  OnenemyChooseToken = false;
}

Routine TutorialManager::OpponentChooses(int dice, int token) {
  Giveturn(kYellow);
  co_await WaitReal(kOpponentThinks);
  co_await OpponentMove(dice, token);
}

// The walk's end is listened for before the roll, so that no moment of it can slip between the two waits.
Routine TutorialManager::OpponentWalks(int dice, int token) {
  OnEnemyRunComplete = false;
  const Subscription stopped =
      Once(CTRLMg().tutorial.OnEnemyTokenRunComplete, &TutorialManager::OnEnemyTokenRunComplete);
  co_await OpponentChooses(dice, token);
  co_await Until([this] { return OnEnemyRunComplete; });
  OnEnemyRunComplete = false;
}

}  // namespace kestrune
