#include "game/tutorial/guide_character.h"

namespace kestrune {

GuideCharacter::GuideCharacter(Owner& owner, View view) : Owner(PartOf{owner}), view_(std::move(view)) {}

Routine GuideCharacter::HideCharacterCoroutine(bool hide) {
  const Vec2 target = hide ? kOut : kIn;
  const int mine = ++slide_;
  if (hide) toggleDialogVisibilty(true);
  for (const Stopwatch watch(Timeline::kReal); !watch.Reached(kSlideTime);) {
    const Vec2 now(view_.character->position());
    const Vec2 next = now + Clamp01(static_cast<float>(watch.elapsed() / kSlideTime)) * (target - now);
    view_.character->SetPosition(next.x, next.y);
    co_await NextFrame();
    // A slide begun since then takes the guide its own way, and shows the dialog only if it comes in.
    if (mine != slide_) co_return;
  }
  view_.character->SetPosition(target.x, target.y);
  if (!hide) toggleDialogVisibilty(false);
}

void GuideCharacter::toggleDialogVisibilty(bool hide) const {
  view_.dialog_container->SetEnabled(!hide);
  if (hide) view_.dialogtext->SetText("");
}

}  // namespace kestrune
