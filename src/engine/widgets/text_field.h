// One line of text that the player can edit. A click gives it the keyboard; Enter, a press elsewhere or being hidden
// ends the editing.
#pragma once

#include <string>
#include <string_view>

#include "engine/input.h"
#include "engine/widgets/control.h"
#include "engine/widgets/label.h"

namespace kestrune {

class TextField final : public Control {
 public:
  struct View {
    Ref<Label> text;
    Ref<Label> placeholder;  // Shown while the field is empty.
  };

  TextField(View view, int character_limit) : view_(std::move(view)), character_limit_(character_limit) { Show(); }

  const std::string& text() const { return text_; }
  // Raises no event.
  void SetText(std::string_view text);
  // Shows dots in place of the characters.
  void SetSecret(bool secret);
  // As a tap on it does.
  void Focus();
  bool editing() const { return editing_; }

  Event<const std::string&> OnChanged;
  Event<const std::string&> OnEditEnded;

 private:
  void Update() override;
  void OnPress(Vec2) override { Focus(); }
  void OnDeselect() override { EndEditing(); }
  void OnDisable() override;

  void Apply(Key key);
  void Insert(std::string_view typed);
  void Erase(int character);
  void EndEditing();
  void Show();

  View view_;
  int character_limit_;
  std::string text_;
  int caret_ = 0;  // In characters.
  bool secret_ = false;
  bool editing_ = false;
  Instant caret_moved_ = 0;
};

}  // namespace kestrune
