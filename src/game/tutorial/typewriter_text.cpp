#include "game/tutorial/typewriter_text.h"

namespace kestrune {

void TyperWriterText::Awake() { tmpText = node().Get<Label>(); }

}  // namespace kestrune
