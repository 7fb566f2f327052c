#include "game/marketing/attribution_manager.h"

namespace kestrune {

void AttributionManager::SendEvent(std::string_view name, const Values& values) const {
  std::string text = fmt::format("{}={}", "channel", "tavimor");
  for (const auto& [key, value] : values) text += fmt::format(" {}={}", key, value);
  Log::Info("Attribution event {} ({})", name, text);
}

}  // namespace kestrune
