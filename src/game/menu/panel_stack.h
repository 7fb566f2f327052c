// The panels that are open over the home screen, most recent on top. The Back key closes them one by one, and on an
// empty stack asks whether to quit. Whoever opens or closes a panel shows or hides it; the stack only keeps count.
#pragma once

#include <vector>

#include "engine/node.h"

namespace kestrune {

class PanelStack : public Owner {
 public:
  // The number of open panels after every change.
  Event<int> OnPanelStackChanged;

  PanelStack(Owner& whole, Ref<Node> quitPanel) : Owner(PartOf{whole}), quitPanel_(std::move(quitPanel)) {}

  void Push(Node& panel);
  // Takes off the top entry, which need not be `panel`, if `panel` is on the stack at all.
  void Pop(const Node& panel);
  // Hides the top panel, or shows the quit panel when none is open; nothing while `held`.
  void HandleBackButton();

  int count() const { return static_cast<int>(openedPanelsStack_.size()); }
  bool Contains(const Node& panel) const;

  // The top panel cannot be left now, as the wheel while it turns.
  bool held = false;

 private:
  Ref<Node> quitPanel_;
  std::vector<Ref<Node>> openedPanelsStack_;
};

}  // namespace kestrune
