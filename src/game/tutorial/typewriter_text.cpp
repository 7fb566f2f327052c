#include "game/tutorial/typewriter_text.h"

#include "engine/input.h"

namespace kestrune {
namespace {

// The end of the character that starts at `at`: a lead byte and its continuation bytes are one character.
std::size_t AfterCharacter(std::string_view text, std::size_t at) {
  ++at;
  while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  return at;
}

}  // namespace

void TyperWriterText::Awake() {
  tmpText = node().Get<Label>();
  if (!tmpText) return;
  originalText_ = tmpText->text();
  tmpText->SetRichText("");
}

void TyperWriterText::SetText(std::string text) {
  originalText_ = std::move(text);
  StartTypewriterEffect();
}

void TyperWriterText::StartTypewriterEffect() {
  complete_ = false;
  typewriterCoroutine.Cancel();
  typewriterCoroutine = Run(TypewriterEffect());
}

// The frame in which a text is set only empties the label: the time before it and a press that came with it (the tap
// that ended the step before) belong to what was shown until then.
Routine TyperWriterText::TypewriterEffect() {
  const Seconds per_character = 1 / typewriterSpeed;
  std::size_t shown = 0;
  Seconds carried = 0;
  if (tmpText) tmpText->SetRichText("");
  const std::string text = originalText_;
  if (!text.empty()) co_await NextFrame();
  while (shown < text.size() && !Input().PointerWentDown()) {
    carried += Time::RealDelta();
    while (carried >= per_character && shown < text.size()) {
      const bool tag = text[shown] == '<';
      shown = AfterCharacter(text, shown);
      carried -= per_character;
      // A tag appears whole, in the one step of its "<".
      if (tag) {
        const std::size_t close = text.find('>', shown - 1);
        shown = close == std::string::npos ? text.size() : close + 1;
      }
    }
    if (tmpText) tmpText->SetRichText(std::string(text.substr(0, shown)));
    co_await NextFrame();
  }
  complete_ = true;
  if (tmpText) tmpText->SetRichText(originalText_);
  OnTypewritingComplete();
}

}  // namespace kestrune
