// The device's key-value store. Reads and writes touch only memory; the changes of a frame are handed to the
// PreferenceStore together when it ends, so that what is stored is always the state after some frame.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kestrune {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
// No value means that the key was deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

// Port: where preferences last from run to run.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual PreferenceMap Load() = 0;
  // Stores all of the changes or none of them, after those of earlier calls, without making the caller wait.
  virtual void Write(PreferenceChanges changes) = 0;
  // Waits until the changes of earlier calls are stored. False, at once, while they cannot be.
  virtual bool WaitStored() { return true; }
};

class Preferences {
 public:
  explicit Preferences(PreferenceStore& store) : store_(store), values_(store.Load()) {}

  // A key that is absent, or holds another type, gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
  std::string GetString(std::string_view key, std::string fallback = {}) const { return Get(key, std::move(fallback)); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  void DeleteKey(std::string_view key);
  // Deletes every key except those that begin with `kept_prefix`.
  void DeleteAllExcept(std::string_view kept_prefix);

  // Hands the changes so far to the store. The device does this after every frame.
  void Flush();
  // The same, and waits until they are stored: for a note that must last before what it speaks of happens. False if
  // they could not be stored.
  bool FlushAndWait();

 private:
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
  }
  void Set(std::string_view key, PreferenceValue value);

  PreferenceStore& store_;
  PreferenceMap values_;
  PreferenceChanges changes_;
};

// The current device's preferences.
Preferences& Prefs();

}  // namespace kestrune
