/*
 * Changes the live map at once and notes each change in a second map, which holds one entry a key,
 * so that Flush hands over only the latest state of each.
 */
#include "engine/preferences.h"

#include <utility>

#include "engine/device.h"

namespace kestrune {

void Preferences::Set(std::string_view key, PreferenceValue value) {
  // An equal value of the same type leaves nothing to write; int 1 and float 1 count as different.
  if (const auto entry = values_.find(key); entry != values_.end() && entry->second == value) return;
  changes_[std::string(key)] = value;
  values_[std::string(key)] = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
  const std::string name(key);
  if (values_.erase(name) > 0) changes_[name] = std::nullopt;
}

void Preferences::DeleteAllExcept(std::string_view kept_prefix) {
  for (auto entry = values_.begin(); entry != values_.end();) {
    if (entry->first.starts_with(kept_prefix)) {
      ++entry;
    } else {
      // Noted before the erase, which destroys the key.
      changes_[entry->first] = std::nullopt;
      entry = values_.erase(entry);
    }
  }
}

void Preferences::Flush() {
  if (!changes_.empty()) store_.Write(std::exchange(changes_, {}));
}

bool Preferences::FlushAndWait() {
  Flush();
  return store_.WaitStored();
}

Preferences& Prefs() { return Device::Current().preferences(); }

}  // namespace kestrune
