// The tutorial's director. In a tutorial match it runs the authored steps in order, each by one of nineteen step
// routines, and lets the player skip at any moment. The routines are written from the shared moves below (narrate,
// point at, wait for a tap, the player's turn and roll, the opponent's move), so that each reads like its script.
// Outside the tutorial it hides its overlay and does nothing. The board reads DiceNumber for every roll of Red.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/widgets/button.h"
#include "game/match/tutorial_script.h"
#include "game/tutorial/click_animator.h"
#include "game/tutorial/custom_ai_controller.h"
#include "game/tutorial/guide_character.h"
#include "game/tutorial/spotlight.h"
#include "game/tutorial/tutorial_step.h"

namespace kestrune {

class ControlManager;
class TokenScript;

class TutorialManager final : public Single<TutorialManager>, public TutorialScript {
 public:
  using OBJECTSHAPE = Spotlight::OBJECTSHAPE;
  using OBJECTTYPE = TutorialStep::OBJECTTYPE;
  static constexpr int kRed = 1, kYellow = 3;  // Team numbers.
  static constexpr int kStepCount = 19;

  struct View {
    Ref<Node> overlay;  // The parent of everything below; hidden outside the tutorial.
    Spotlight::View spotlight;
    GuideCharacter::View guide;
    Ref<ClickAnimator> clickGuide;
    Ref<CustomAIController> aiController;
    Ref<Button> skipbtn, voiceTogglebtn;
    Sprite voiceOn, voiceOff;
    std::array<Ref<Node>, 4> myTokenMeshes;  // Red's, in token order.
  };

  TutorialManager(View view, std::vector<TutorialStep> steps);

  // What the board reads.
  int DiceNumber = 6;  // What Red rolls.
  // Makes the computer move that token in place of its own choice, once. No step sets it.
  bool cancontroEnemyTokenindex = false;
  int enemyTokenindexToControl = 0;

  // The running step and what the steps have seen. Each flag is set by its handler and cleared by the step.
  std::vector<TutorialStep> tutorialSteps;
  int currentStep = 0;
  bool isStepCompleted = false;
  bool isdicerolled = false, isTokenSelected = false, Got_My_Turn = false;
  bool OnenemyChooseToken = false, OnEnemyRunComplete = false, onmytokenruncomplete = false;
  int SelectedTokenTeamindex = 0;
  bool isVoiceSoundOn = true;

  const TutorialStep& step() const { return tutorialSteps.at(currentStep); }
  // The last step has run, and the match may be finished.
  bool ended() const override { return ended_; }

  // For the board.
  int ScriptedRoll() const override { return DiceNumber; }
  std::optional<int> EnemyTokenToControl() const override {
    return cancontroEnemyTokenindex ? std::optional(enemyTokenindexToControl) : std::nullopt;
  }
  void EnemyTokenControlled() override { cancontroEnemyTokenindex = false; }

  // Operations of the steps.
  Routine ShowDialogAndWaitForCompletion();
  void ShowClickGuide();  // On the running step's target.
  void HighlightObject(Ref<Node> target, OBJECTTYPE type, OBJECTSHAPE shape);
  void InitializeHighlightMaterial();
  void HideBlackBackground();
  Routine FadeInOutBlackBackground(bool isfadeout);
  Routine HideCharacterCoroutine(bool hide);
  void toggleDialogVisibilty(bool hide) const;
  void PauseGame(bool pause) const;
  void Giveturn(int Team) const;
  void ForceSetTokenPosition(int Team, int Tokenindex, int pos) const;
  void CompleteCurrentStep() { isStepCompleted = true; }
  void AddTutorialStep();
  void SkipTutorial();
  void ToggleVoiceSound();

  // One-shot handlers: each sets its flag and ends its own subscription.
  void OnDiceRollComplete();
  void OnTokenSelectionComplete();
  void OnTokenSelectionWithIndexComplete(int index);
  void OnMyTokenRunComplete();
  void OnEnemyTokenChoose();
  void OnEnemyTokenRunComplete();
  void GotMyTurn();

  Spotlight& spotlight() { return spotlight_; }
  GuideCharacter& guide() { return guide_; }
  ClickAnimator& clickGuide() const { return *view_.clickGuide; }
  CustomAIController& aiController() const { return *view_.aiController; }

 private:
  void Awake() override;
  void Start() override;
  Routine StartTutorial();
  Routine ExecuteTutorialStep(TutorialStep step);
  Routine GetStepCoroutine(int stepNo);
  Routine SkipRoutine();
  void ShowVoiceState() const;
  // The step routines; each reads like its script.
  Routine PerformStep1();
  Routine PerformStep2();
  Routine PerformStep3();
  Routine PerformStep4();
  Routine PerformStep5();
  Routine PerformStep6();
  Routine PerformStep7();
  Routine PerformStep8();
  Routine PerformStep9();
  Routine PerformStep10();
  Routine PerformStep11();
  Routine PerformStep12();
  Routine PerformStep13();
  Routine PerformStep14();
  Routine PerformStep15();
  Routine PerformStep16();
  Routine PerformStep17();
  Routine PerformStep18();
  Routine PerformStep19();

  // The shared moves. A subscription that a move or a step makes ends with it at the latest, so a skip leaves none.
  // The handler runs at the first raising only, and the subscription ends then or when the holder drops it.
  template <class... Args>
  Subscription Once(Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> handler);
  Subscription Once(Event<>& event, void (TutorialManager::*handler)());
  Subscription Once(Event<int>& event, void (TutorialManager::*handler)(int));
  Routine CharacterIn();
  Routine CharacterOut();
  Routine Narrate(int clip);                    // The step's own text.
  Routine Narrate(int clip, std::string text);  // A text of the script.
  // The script's line, then the pointer on the dialog until the player taps to read on.
  Routine ReadOn(int clip);
  Routine WaitForTap();                // Any press that begins from now on.
  Routine WaitForTapOutsideButtons();  // The same, but not one that lands on a button.
  void GuideOnText();                  // The pointer taps at the end of the dialog box.
  void PointAt(Ref<Node> target, OBJECTTYPE type);
  void ReleasePointer() const;  // The pointer stops after the tap under way.
  void HidePointer() const;     // It stops, and the finger and the ripple go at once.
  void LetTouchesThrough() const;
  void SpotlightOn(Ref<Node> target, OBJECTTYPE type, OBJECTSHAPE shape = OBJECTSHAPE::isCircle);
  void SpotlightStep(OBJECTSHAPE shape = OBJECTSHAPE::isCircle);  // The running step's target, if it has one.
  void StartFade();                                               // The overlay opens, and the step goes on meanwhile.
  // The player is handed the dice, which will show `dice`; ends when the turn has begun.
  Routine PlayerTurn(int dice);
  Routine PlayerRoll();
  // Only that token can be tapped, in the spotlight; kAnyToken leaves every offered one. Ends when one sets off.
  static constexpr int kAnyToken = -1;
  Routine PlayerPicks(int token);
  Routine PlayerRun();  // Until the player's token stops walking.
  // Yellow rolls `dice` and moves `token`. Move: on a turn that Yellow has; ends when the token sets off.
  // Chooses: hands Yellow the turn first. Walks: also waits until the token has stopped.
  Routine OpponentMove(int dice, int token);
  Routine OpponentChooses(int dice, int token);
  Routine OpponentWalks(int dice, int token);
  // The board of the last step's finish: three of Red's tokens home, the last one three squares from its column, and
  // one Yellow token behind it.
  void SetUpTheFirstKill();
  void SetUpTheWayHome();
  void SetUpTheFinish();
  // Sets the board anew behind the overlay, closed over the whole screen and opened again.
  Routine Rearrange(void (TutorialManager::*rearrange)());

  ControlManager& CTRLMg() const;
  TokenScript& mytokens(int index) const;
  TokenScript& enemytokens(int index) const;

  View view_;
  Spotlight spotlight_;
  GuideCharacter guide_;
  Job steps_;  // The step loop, and in it the running step.
  Job clickAnimCoroutine;
  bool skipping_ = false;
  bool ended_ = false;
};

}  // namespace kestrune
