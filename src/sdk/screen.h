// One of the platform's own screens: a dialog over the whole game, which outlasts a change of scene. Its close button
// and the Back key dismiss it.
#pragma once

#include "ui/kit.h"

namespace kestrune::sdk {

class Screen final : public Behaviour {
 public:
  // It takes the place of an open screen of the same name, which is dismissed.
  static Screen& Open(std::string name, std::string title, Vec2 size);

  explicit Screen(Node& card) : card_(card) {}

  Node& card() const { return *card_; }
  // Without raising OnDismissed. Do not use the screen afterwards.
  void Close() { node().Destroy(); }
  void Dismiss();

  Event<> OnDismissed;

 private:
  void Update() override;

  Ref<Node> card_;
};

struct ListRow {
  std::string text;
  std::string detail;  // On the right, or on the row's button if it has an action.
  Action action;
};

// Fills the card below its title with rows, or says `when_empty`. A second call replaces the first's rows.
// `foot` is the height left free at the bottom.
void ShowRows(Screen& screen, const std::vector<ListRow>& rows, std::string when_empty, float foot = 0);

inline constexpr Vec2 kListScreenSize{1100, 820};

}  // namespace kestrune::sdk
