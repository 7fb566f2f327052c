// What every page of the menu needs of the menu around it: the stack of open panels, which the Back key closes one by
// one, the toast, and the sign-in prompt. MenuManager is one; a test may use another.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/time.h"

namespace kestrune {

class MenuShell {
 public:
  virtual ~MenuShell() = default;

  // The caller shows the panel itself.
  virtual void PushPanelToStack(Node& panel) = 0;
  // Removes the top entry if `panel` is anywhere on the stack, which need not be `panel`. The caller hides it.
  virtual void PopPanelFromStack(Node& panel) = 0;
  virtual void AlertMessage(std::string msg, Seconds timtoclose) = 0;
  // The sign-in prompt, for what needs a signed-in player; `pop_in` animates its card.
  virtual void ShowLoginPage(bool pop_in) = 0;
  // Hides the set-up of an offline match and shows the four modes again.
  virtual void CloseAI_Local_Panel() = 0;
  // Whether that set-up is showing.
  virtual bool AI_Local_PanelOpen() const { return false; }
  // Coins fly from `from` to the coin count. They only show: the count follows the wallet.
  virtual void CoinAnimationToCounter(const Node& from) = 0;
  // Leaves the menu for the tutorial match.
  virtual void StartManualTutorial() = 0;
  // While held, Back closes nothing: the top panel cannot be left now.
  virtual void HoldBackKey(bool /*held*/) {}
};

}  // namespace kestrune
