#include "game/tutorial/tutorial_manager.h"

#include "engine/dispatcher.h"
#include "engine/scene_manager.h"
#include "game/audio/audio_manager.h"
#include "game/marketing/ads_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/match/board_layout.h"
#include "game/match/control_manager.h"
#include "game/menu/loading_screen.h"
#include "game/records/game_manager.h"
#include "game/scene_names.h"

namespace kestrune {
namespace {

constexpr Seconds kStartDelay = 0.5f;

std::string_view AnalyticsEvent() { return *LoadingScreen::isFirstTimeUser ? "Tutorial_Event_FTU" : "Tutorial_Event"; }

}  // namespace

TutorialManager::TutorialManager(View view, std::vector<TutorialStep> steps)
    : tutorialSteps(std::move(steps)),
      view_(std::move(view)),
      spotlight_(*this, view_.spotlight),
      guide_(*this, view_.guide) {}

void TutorialManager::Awake() {
  BecomeInstance();
  TutorialScript::PlugIn(*this);
}

void TutorialManager::Start() {
  if (!GameManager::Instance()->isTutorialActive) {
    if (view_.overlay) view_.overlay->SetActive(false);
    if (view_.skipbtn) view_.skipbtn->node().SetActive(false);
    return;
  }
  // The voice may still be off from an earlier run.
  isVoiceSoundOn = AudioManager::Instance()->tutorialVolume > 0;
  if (view_.voiceTogglebtn) {
    view_.voiceTogglebtn->SetAction([this] { ToggleVoiceSound(); });
    ShowVoiceState();
  }
  if (view_.skipbtn) {
    view_.skipbtn->SetAction([this] { SkipTutorial(); });
    view_.skipbtn->node().SetActive(false);
  }
  After(kStartDelay, [this] {
    CTRLMg().turns.DecideTurn();
    steps_ = Run(StartTutorial());
    if (view_.skipbtn) view_.skipbtn->node().SetActive(true);
  });
}

ControlManager& TutorialManager::CTRLMg() const { return Match(); }
TokenScript& TutorialManager::mytokens(int index) const { return Match().Token(Colour::kRed, index); }
TokenScript& TutorialManager::enemytokens(int index) const { return Match().Token(Colour::kYellow, index); }

Routine TutorialManager::StartTutorial() {
  GameAnalyticsManager::Instance()->SendEvents(AnalyticsEvent(), "Started");
  InitializeHighlightMaterial();
  AudioManager& audio = *AudioManager::Instance();
  audio.audioSource->SetLoop(false);
  co_await EndOfFrame();

  for (; currentStep < static_cast<int>(tutorialSteps.size()); ++currentStep) {
    co_await ExecuteTutorialStep(tutorialSteps[currentStep]);
    co_await Until([this] { return isStepCompleted; });
    isStepCompleted = false;
    spotlight_.SetBlocking(false);
  }

  audio.audioSource->SetLoop(true);
  audio.PlayWinnerTheme();
  GameAnalyticsManager::Instance()->SendEvents(AnalyticsEvent(), "Ended");
  Log::Debug("Tutorial completed!");
  ended_ = true;
  if (view_.skipbtn) view_.skipbtn->node().SetActive(false);  // Nothing is left to skip.
  AdsManager::Instance()->ShowInterstitialAd("tutorialend");
}

Routine TutorialManager::ExecuteTutorialStep(TutorialStep step) { co_await GetStepCoroutine(step.StepNo); }

Routine TutorialManager::GetStepCoroutine(int stepNo) {
  using Perform = Routine (TutorialManager::*)();
  static const std::map<int, Perform> routines{
      {1, &TutorialManager::PerformStep1},   {2, &TutorialManager::PerformStep2},
      {3, &TutorialManager::PerformStep3},   {4, &TutorialManager::PerformStep4},
      {5, &TutorialManager::PerformStep5},   {6, &TutorialManager::PerformStep6},
      {7, &TutorialManager::PerformStep7},   {8, &TutorialManager::PerformStep8},
      {9, &TutorialManager::PerformStep9},   {10, &TutorialManager::PerformStep10},
      {11, &TutorialManager::PerformStep11}, {12, &TutorialManager::PerformStep12},
      {13, &TutorialManager::PerformStep13}, {14, &TutorialManager::PerformStep14},
      {15, &TutorialManager::PerformStep15}, {16, &TutorialManager::PerformStep16},
      {17, &TutorialManager::PerformStep17}, {18, &TutorialManager::PerformStep18},
      {19, &TutorialManager::PerformStep19},
  };
  spotlight_.SetBlocking(true);
  const auto routine = routines.find(stepNo);
  if (routine == routines.end()) {
    Log::Warning("Unknown tutorial step: {}", stepNo);
    isStepCompleted = true;  // Nothing would ever complete it, and the rest of the tutorial can still run.
    co_return;
  }
  co_await (this->*routine->second)();
}

void TutorialManager::SkipTutorial() {
  if (skipping_ || ended_) return;
  skipping_ = true;
  MainThreadDispatcher::Instance().Enqueue([self = Ref<TutorialManager>(*this)] {
    if (!self) return;
    AdsManager::Instance()->ShowInterstitialAd("tutorialskip");
    self->StopRoutines();
    self->clickAnimCoroutine.Cancel();  // The pointer's, which runs on the pointer itself.
    self->steps_ = self->Run(self->SkipRoutine());
  });
}

Routine TutorialManager::SkipRoutine() {
  if (view_.skipbtn) view_.skipbtn->SetInteractable(false);
  GameManager& game = *GameManager::Instance();
  game.playerdata.IsTutorialCompleted = 1;
  // From here the match would play by itself while the menu loads: it must hand out no turn, which would save it
  // for resuming as if it were the player's own.
  CTRLMg().turns.MarkGameOver();
  game.isTutorialActive = false;
  Time::SetScale(1);
  GameAnalyticsManager::Instance()->SendEvents(AnalyticsEvent(), "Skipped");
  Scenes().LoadAsync(kMenuScene.name);
  co_await Until([] { return !Scenes().loading(); });
}

void TutorialManager::ToggleVoiceSound() {
  isVoiceSoundOn = !isVoiceSoundOn;
  AudioManager& audio = *AudioManager::Instance();
  audio.tutorialVolume = isVoiceSoundOn ? 1 : 0;
  if (!isVoiceSoundOn) audio.audioSource->Stop();
  ShowVoiceState();
}

void TutorialManager::ShowVoiceState() const {
  // The button's icon, not its face.
  const Ref<Node> icon = view_.voiceTogglebtn->node().Find("Icon");
  if (const Ref<Image> image = icon ? icon->Get<Image>() : Ref<Image>())
    image->SetSprite(isVoiceSoundOn ? view_.voiceOn : view_.voiceOff);
}

void TutorialManager::AddTutorialStep() {
  const int number = static_cast<int>(tutorialSteps.size()) + 1;
  tutorialSteps.push_back({.title = fmt::format("Step {}", number), .StepNo = number});
}

// What the steps do with the screen and the board.

Routine TutorialManager::ShowDialogAndWaitForCompletion() {
  bool complete = false;
  const Subscription typed = Once(guide_.dialogtext().OnTypewritingComplete, [&complete] { complete = true; });
  guide_.dialogtext().SetText(step().Description);
  co_await Until([&complete] { return complete; });
}

void TutorialManager::ShowClickGuide() {
  if (currentStep >= static_cast<int>(tutorialSteps.size()) || !step().TargetElement) {
    Log::Debug("Target gameobject null");
    return;
  }
  PointAt(step().TargetElement, step().ObjectType);
}

void TutorialManager::HighlightObject(Ref<Node> target, OBJECTTYPE type, OBJECTSHAPE shape) {
  spotlight_.HighlightObject(target, type, shape);
}
void TutorialManager::InitializeHighlightMaterial() { spotlight_.InitializeHighlightMaterial(); }
void TutorialManager::HideBlackBackground() { spotlight_.HideBlackBackground(); }
Routine TutorialManager::FadeInOutBlackBackground(bool isfadeout) {
  return spotlight_.FadeInOutBlackBackground(isfadeout);
}
Routine TutorialManager::HideCharacterCoroutine(bool hide) { return guide_.HideCharacterCoroutine(hide); }
void TutorialManager::toggleDialogVisibilty(bool hide) const { guide_.toggleDialogVisibilty(hide); }

void TutorialManager::PauseGame(bool pause) const { Time::SetScale(pause ? 0 : 1); }

void TutorialManager::Giveturn(int Team) const {
  const auto colour = ColourOfTeam(Team);
  if (!colour) throw std::out_of_range(fmt::format("there is no team {}", Team));
  CTRLMg().turns.GiveTurn(*colour);
}

// Counts from 35 on are the home column's, for every colour.
void TutorialManager::ForceSetTokenPosition(int Team, int Tokenindex, int pos) const {
  TokenScript& token = Team == kRed ? mytokens(Tokenindex) : enemytokens(Tokenindex);
  if (pos < 0 || pos > kHomeCount) throw std::out_of_range(fmt::format("there is no count {}", pos));
  token.SetCountTT(pos, PositionOfCount(token.Team(), pos));
}

// The one-shot handlers. Each is subscribed through Once, which ends the subscription when it fires.

void TutorialManager::OnDiceRollComplete() {
  isdicerolled = true;
  clickGuide().isuserresponded = true;
}

void TutorialManager::OnTokenSelectionComplete() {
  isTokenSelected = true;
  clickGuide().isuserresponded = true;
  StartFade();
}

void TutorialManager::OnTokenSelectionWithIndexComplete(int index) {
  SelectedTokenTeamindex = index;
  isTokenSelected = true;
  clickGuide().isuserresponded = true;
}

void TutorialManager::OnMyTokenRunComplete() {
  onmytokenruncomplete = true;
  clickGuide().isuserresponded = true;
  StartFade();
}

void TutorialManager::OnEnemyTokenChoose() { OnenemyChooseToken = true; }

void TutorialManager::OnEnemyTokenRunComplete() { OnEnemyRunComplete = true; }

void TutorialManager::GotMyTurn() {
  Got_My_Turn = true;
  CTRLMg().seats.ToggleMyDiceButton(Colour::kRed, true);
}

}  // namespace kestrune
