/*
 * Turns a label's text into a block of runs for the renderer. Setters go through Change, which
 * drops the block only when a value differs, and the next Draw builds it again.
 */
#include "engine/widgets/label.h"

#include "engine/frame.h"
#include "engine/utf8.h"
#include "engine/widgets/rich_text.h"

namespace kestrune {

std::string Label::plain_text() const {
  std::string plain;
  for (const TextRun& run : Runs()) plain += run.text;
  return plain;
}

void Label::SetText(std::string text) {
  Change(text_, std::move(text));
  Change(rich_, false);
}

void Label::SetRichText(std::string markup) {
  Change(text_, std::move(markup));
  Change(rich_, true);
}

void Label::SetCaret(std::optional<int> byte, bool shown) {
  Change(caret_, byte);
  Change(caret_shown_, shown);
}

void Label::Draw(DrawContext& context) {
  // An empty text field must still draw its caret.
  if (text_.empty() && !caret_) return;
  if (!block_) block_ = std::make_shared<const TextBlock>(TextBlock{Runs(), style_, caret_, caret_shown_});
  context.AddFlat({.content = block_, .rect = node().LocalRect(), .tint = colour()});
}

std::vector<TextRun> Label::Runs() const {
  // Both branches must give valid UTF-8 without markup; plain text becomes a single literal run.
  return rich_ ? ParseRichText(text_, sprites_) : std::vector{TextRun{.text = ValidUtf8(text_)}};
}

}  // namespace kestrune
