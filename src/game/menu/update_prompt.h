// Tells the player that a newer version is out, when the remote configuration says so as the menu opens. A forced
// update has no close button, and its veil keeps every tap from the menu.
#pragma once

#include "engine/widgets/button.h"

namespace kestrune {

class UpdatePrompt : public Owner {
 public:
  struct View {
    Ref<Node> updatePanel;
    Ref<Button> update, update_close_btn;
  };

  UpdatePrompt(Owner& whole, View view);

  void CheckIfUpdateAvailble() const;
  void RedirectGameUpdateUrl() const;
  void CloseUpdateAvailblePanel() const;

 private:
  View view_;
};

}  // namespace kestrune
