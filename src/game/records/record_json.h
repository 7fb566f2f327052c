// Records as JSON. A record lists its fields, in the order of its keys, in a member `Fields(auto field)`, and may check
// itself after reading in `Validate()`. This header is slow to compile: keep it out of other headers.
#pragma once

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/preferences.h"
#include "game/records/invalid_record.h"
#include "wire/json_writer.h"

namespace kestrune {

using Json = nlohmann::ordered_json;

template <class T>
concept Record = requires(T record) {
  record.Fields([](const char*, auto&) {});
};

template <class T>
Json ToJson(const T& value) {
  if constexpr (Record<T>) {
    Json object = Json::object();
    const_cast<T&>(value).Fields([&](const char* key, const auto& field) { object[key] = ToJson(field); });
    return object;
  } else if constexpr (std::ranges::range<T> && !std::same_as<T, std::string>) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(ToJson(element));
    return array;
  } else {
    return value;
  }
}

// A missing key leaves its field as it is. A wrong type, a number that does not fit, or the wrong length for an array
// of fixed size throws.
template <class T>
void FromJson(const Json& json, T& value) {
  if constexpr (Record<T>) {
    Require(json.is_object(), "a record is not an object");
    // A stored record lists its keys in the order of its fields, so the key after the last one read is most likely
    // the next one wanted; searching from the start for each would cost the square of the number of keys.
    auto next = json.begin();
    value.Fields([&](const char* key, auto& field) {
      const auto found = next != json.end() && next.key() == key ? next : json.find(key);
      if (found == json.end()) return;
      next = std::next(found);
      FromJson(*found, field);
    });
    if constexpr (requires { value.Validate(); }) value.Validate();
  } else if constexpr (std::ranges::range<T> && !std::same_as<T, std::string>) {
    Require(json.is_array(), "a list is not an array");
    if constexpr (requires { value.clear(); }) value.assign(json.size(), {});
    Require(std::ranges::distance(value) == std::ssize(json), "a list has the wrong length");
    auto next = json.begin();
    for (auto& element : value) FromJson(*next++, element);
  } else if constexpr (std::is_enum_v<T>) {
    int number = 0;
    FromJson(json, number);
    value = static_cast<T>(number);
  } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<T>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
    Require(fits, "a whole number is not one, or is too large");
    value = json.get<T>();
  } else {
    if constexpr (std::floating_point<T>) Require(std::abs(json.get<double>()) < 1e30, "a number is too large");
    value = json.get<T>();
  }
}

// A whole number that JsonWriter writes as it is.
template <class T>
inline constexpr bool kFitsWhole = false;
template <std::integral T>
inline constexpr bool kFitsWhole<T> = std::in_range<std::int64_t>(std::numeric_limits<T>::max());
template <>
inline constexpr bool kFitsWhole<bool> = false;

// Writes what ToJson(value).dump() would, without building the Json: the cloud save writes the whole record out
// several times on its way to the server and back.
template <class T>
void WriteJson(wire::JsonWriter& out, const T& value) {
  if constexpr (Record<T>) {
    out.OpenObject();
    const_cast<T&>(value).Fields([&](const char* key, const auto& field) { WriteJson(out.Key(key), field); });
    out.CloseObject();
  } else if constexpr (std::ranges::range<T> && !std::same_as<T, std::string>) {
    out.OpenArray();
    for (const auto& element : value) WriteJson(out, element);
    out.CloseArray();
  } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string> || kFitsWhole<T>) {
    out.Value(value);
  } else {
    out.Value(Json(value));  // Numbers with a fraction, as the library writes them, and anything else.
  }
}

template <Record T>
std::string ToJsonText(const T& record) {
  wire::JsonWriter out;
  WriteJson(out, record);
  return out.Take();
}

// Nothing if the key is absent or empty, or if what it holds is damaged, which is logged.
template <Record T>
std::optional<T> LoadRecord(std::string_view key) {
  const std::string text = Prefs().GetString(key);
  if (text.empty()) return std::nullopt;
  try {
    T record;
    FromJson(Json::parse(text), record);
    return record;
  } catch (const std::exception& error) {
    Log::Warning("The stored record \"{}\" is damaged and is ignored: {}", key, error.what());
    return std::nullopt;
  }
}

template <Record T>
void StoreRecord(std::string_view key, const T& record) {
  Prefs().SetString(key, ToJsonText(record));
}

}  // namespace kestrune
