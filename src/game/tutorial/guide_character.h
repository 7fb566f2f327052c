// The guide who tells the tutorial: a figure that slides in from the left with the dialog box beside it, and out again.
// The slide runs in real time and covers a growing share of the way that is left, slow at first.
#pragma once

#include "engine/routine.h"
#include "engine/widgets/image.h"
#include "game/tutorial/typewriter_text.h"

namespace kestrune {

class GuideCharacter : public Owner {
 public:
  static constexpr Vec2 kOut{-130, 0}, kIn{700, 0};  // Anchored positions.
  static constexpr Seconds kSlideTime = 1.5f;

  struct View {
    Ref<Node> character;
    Ref<Image> dialog_container;
    Ref<TyperWriterText> dialogtext;
    Ref<Node> readOn;  // Under the dialog box, outside it: where the pointer taps to read on.
  };

  GuideCharacter(Owner& owner, View view);

  // Hiding hides the dialog box at once; showing shows it when the slide ends. A newer slide ends the older.
  Routine HideCharacterCoroutine(bool hide);
  // Hiding also clears the text, which completes a dialog that is still typing.
  void toggleDialogVisibilty(bool hide) const;

  TyperWriterText& dialogtext() const { return *view_.dialogtext; }
  // The dialog box is shown with words in it.
  bool speaking() const { return view_.dialog_container->enabled() && !view_.dialogtext->originalText().empty(); }
  // Where to tap to read on; the text itself where the box has no such place.
  Ref<Node> readOn() const { return view_.readOn ? view_.readOn : Ref<Node>(view_.dialogtext->node()); }

 private:
  View view_;
  int slide_ = 0;  // The latest.
};

}  // namespace kestrune
