/*
 * Keeps the open panels in a vector whose back is the top, and announces its new size whenever a
 * panel is added or taken off.
 */
#include "game/menu/panel_stack.h"

#include <algorithm>

namespace kestrune {

void PanelStack::Push(Node& panel) {
  openedPanelsStack_.emplace_back(panel);
  OnPanelStackChanged(count());
}

void PanelStack::Pop(const Node& panel) {
  if (!Contains(panel)) return;
  openedPanelsStack_.pop_back();
  OnPanelStackChanged(count());
}

void PanelStack::HandleBackButton() {
  if (held) return;
  if (openedPanelsStack_.empty()) {
    quitPanel_->SetActive(true);
    Push(*quitPanel_);
  } else {
    const Ref<Node> top = openedPanelsStack_.back();
    openedPanelsStack_.pop_back();
    // The node may be gone by now; its entry comes off the stack either way.
    if (top) top->SetActive(false);
  }
  OnPanelStackChanged(count());
}

bool PanelStack::Contains(const Node& panel) const {
  return std::ranges::any_of(openedPanelsStack_, [&](const Ref<Node>& open) { return open && &*open == &panel; });
}

}  // namespace kestrune
