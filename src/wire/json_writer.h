// Writes JSON text straight into a string, for messages sent so often that building a Json first would cost more than
// the rest of their handling. What it writes reads back as Encode's output of the same members would.
#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include "wire/envelope.h"

namespace kestrune::wire {

class JsonWriter {
 public:
  explicit JsonWriter(std::size_t expected_bytes = 0) { text_.reserve(expected_bytes); }

  JsonWriter& OpenObject() { return Open('{'); }
  JsonWriter& CloseObject() { return Close('}'); }
  JsonWriter& OpenArray() { return Open('['); }
  JsonWriter& CloseArray() { return Close(']'); }
  // Within an object, each member is a key followed by one value or container.
  JsonWriter& Key(std::string_view key);

  JsonWriter& Value(bool flag);
  JsonWriter& Value(std::string_view text);
  JsonWriter& Value(const char* text) { return Value(std::string_view(text)); }
  JsonWriter& Value(const std::string& text) { return Value(std::string_view(text)); }
  JsonWriter& Value(std::int64_t number);
  JsonWriter& Value(std::integral auto number) { return Value(static_cast<std::int64_t>(number)); }
  JsonWriter& Value(const Json& value);
  // As ToBase64 writes them.
  JsonWriter& Base64(std::span<const std::uint8_t> bytes);

  template <class Item>
  JsonWriter& Member(std::string_view key, const Item& value) {
    return Key(key).Value(value);
  }

  const std::string& text() const { return text_; }
  std::string Take() { return std::move(text_); }

 private:
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);
  // Separates what comes from what came before it in the same container.
  void Next();

  std::string text_;
};

}  // namespace kestrune::wire
