// The dialog's text, shown a character at a time. A markup tag appears whole, and a tap shows the rest at once.
#pragma once

#include <string>

#include "engine/routine.h"
#include "engine/widgets/label.h"

namespace kestrune {

class TyperWriterText final : public Behaviour {
 public:
  Event<> OnTypewritingComplete;

  // A text set while another is typing starts again from its first character. An empty one completes at once.
  void SetText(std::string text);
  void StartTypewriterEffect();
  bool IsTypewritingComplete() const { return complete_; }
  const std::string& originalText() const { return originalText_; }

  float typewriterSpeed = 30;  // Characters a second.

 private:
  void Awake() override;
  Routine TypewriterEffect();

  Ref<Label> tmpText;
  std::string originalText_;
  Job typewriterCoroutine;
  bool complete_ = false;
};

}  // namespace kestrune
