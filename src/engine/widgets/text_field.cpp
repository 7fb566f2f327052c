/*
 * Edits a line of UTF-8 text at a caret counted in characters. While editing, Update applies the
 * frame's keystrokes in order, shows the result and then raises the events. Show derives what the
 * labels display from the text, the caret and the secret flag, so it has to follow a change to
 * them.
 */
#include "engine/widgets/text_field.h"

#include <cmath>

#include "engine/host.h"
#include "engine/utf8.h"
#include "engine/widgets/pointer_router.h"

namespace kestrune {
namespace {

constexpr Seconds kBlink = 0.5f;

}  // namespace

void TextField::SetText(std::string_view text) {
  text_.clear();
  caret_ = 0;
  // Going through Insert gives set text the same filter and limit as typed text, and leaves the
  // caret at its end.
  Insert(text);
  Show();
}

void TextField::SetSecret(bool secret) {
  secret_ = secret;
  Show();
}

void TextField::Update() {
  if (!interactable()) EndEditing();
  if (!editing_) return;
  const std::string before = text_;
  bool entered = false;
  for (const auto& keystroke : Input().keystrokes()) {
    caret_moved_ = Time::RealNow();
    if (const Key* key = std::get_if<Key>(&keystroke)) {
      entered |= *key == Key::kEnter;
      Apply(*key);
    } else {
      Insert(std::get<std::string>(keystroke));
    }
  }
  Show();
  // Compared over the whole frame, so a letter typed and erased at once raises nothing. The copy
  // stays intact if a handler calls SetText.
  if (text_ != before) OnChanged(std::string(text_));
  if (entered) EndEditing();
}

void TextField::Focus() {
  Pointer().Select(*this);
  editing_ = true;
  caret_ = CharacterCount(text_);
  caret_moved_ = Time::RealNow();
}

void TextField::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

void TextField::Apply(Key key) {
  const int count = CharacterCount(text_);
  switch (key) {
    case Key::kLeft: caret_ = std::max(caret_ - 1, 0); break;
    case Key::kRight: caret_ = std::min(caret_ + 1, count); break;
    case Key::kHome: caret_ = 0; break;
    case Key::kEnd: caret_ = count; break;
    case Key::kDelete: Erase(caret_); break;
    case Key::kPaste: Insert(CurrentHost().ClipboardText()); break;
    case Key::kBackspace:
      if (caret_ > 0) Erase(--caret_);
      break;
    default: break;
  }
}

void TextField::Insert(std::string_view typed) {
  std::string added = ValidUtf8(typed);
  // Drops line breaks and tabs. The parameter must be unsigned, or the bytes of multi-byte
  // characters could count as below a space.
  std::erase_if(added, [](unsigned char c) { return c < ' ' || c == 0x7F; });
  // Cuts what does not fit from the end of the addition: with 8 of 10 characters used, "abcd"
  // becomes "ab".
  added.resize(CharacterOffset(added, character_limit_ - CharacterCount(text_)));
  text_.insert(CharacterOffset(text_, caret_), added);
  caret_ += CharacterCount(added);
}

void TextField::Erase(int character) {
  const std::size_t start = CharacterOffset(text_, character);
  text_.erase(start, CharacterOffset(text_, character + 1) - start);
}

void TextField::EndEditing() {
  // Enter, deselecting and disabling can all lead here; clearing the flag first lets one editing
  // session end once.
  if (!std::exchange(editing_, false)) return;
  Show();
  OnEditEnded(std::string(text_));
}

void TextField::Show() {
  std::string shown = secret_ ? "" : text_;
  for (int dots = secret_ ? CharacterCount(text_) : 0; dots > 0; --dots) shown += "•";
  // The offset is into the shown string, because a dot takes three bytes: caret 2 in a secret is
  // byte 6.
  const auto caret = editing_ ? std::optional(static_cast<int>(CharacterOffset(shown, caret_))) : std::nullopt;
  view_.text->SetCaret(caret, editing_ && std::fmod(Time::RealNow() - caret_moved_, 2 * kBlink) < kBlink);
  view_.text->SetText(std::move(shown));
  view_.placeholder->SetActive(text_.empty());
}

}  // namespace kestrune
