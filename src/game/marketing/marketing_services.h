// How the facades reach their services: each is one object, found by its class's name, and named values cross as a
// flat list of names and values.
#pragma once

#include <string_view>

#include "engine/bridge/registry.h"
#include "game/marketing/social_analytics.h"

namespace kestrune::marketing {

// Its static methods can be called.
inline bridge::Value Class(std::string_view class_name) { return bridge::Value(bridge::FindClass(class_name)); }

inline bridge::Value Service(std::string_view class_name) {
  return Class(class_name).Call<bridge::Value>("getInstance");
}

inline bridge::Texts Flatten(const EventParameters& parameters) {
  bridge::Texts texts;
  for (const auto& [name, value] : parameters) texts.insert(texts.end(), {name, value});
  return texts;
}

}  // namespace kestrune::marketing
