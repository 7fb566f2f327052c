#include "wire/json_writer.h"

#include <algorithm>
#include <charconv>

#include "wire/fields.h"

namespace kestrune::wire {

JsonWriter& JsonWriter::Key(std::string_view key) {
  Value(key);
  text_ += ':';
  return *this;
}

JsonWriter& JsonWriter::Value(bool flag) {
  Next();
  text_ += flag ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Value(std::string_view text) {
  Next();
  // Most texts need no escaping; the rest are written as Encode writes them, with what is not UTF-8 replaced.
  const bool plain = std::ranges::all_of(text, [](char c) { return c >= ' ' && c != '"' && c != '\\' && c < 0x7f; });
  if (plain) {
    text_ += '"';
    text_ += text;
    text_ += '"';
  } else {
    text_ += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  return *this;
}

JsonWriter& JsonWriter::Value(std::int64_t number) {
  Next();
  char digits[24];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
  text_.append(digits, end);
  return *this;
}

JsonWriter& JsonWriter::Value(const Json& value) {
  // The kinds that messages are made of are written here, as dump would write them, sparing its serialiser; the rest,
  // such as numbers with a point, are left to it.
  switch (value.type()) {
    case Json::value_t::boolean: return Value(value.get<bool>());
    case Json::value_t::number_integer: return Value(value.get<std::int64_t>());
    case Json::value_t::string: return Value(value.get_ref<const std::string&>());
    case Json::value_t::array:
      OpenArray();
      for (const Json& item : value) Value(item);
      return CloseArray();
    case Json::value_t::object:
      OpenObject();
      for (const auto& [key, item] : value.items()) Key(key).Value(item);
      return CloseObject();
    default:
      Next();
      text_ += value.dump(-1, ' ', false, Json::error_handler_t::replace);
      return *this;
  }
}

JsonWriter& JsonWriter::Base64(std::span<const std::uint8_t> bytes) {
  Next();
  text_ += '"';
  AppendBase64(text_, bytes);
  text_ += '"';
  return *this;
}

JsonWriter& JsonWriter::Open(char bracket) {
  Next();
  text_ += bracket;
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  text_ += bracket;
  return *this;
}

void JsonWriter::Next() {
  if (!text_.empty() && text_.back() != '{' && text_.back() != '[' && text_.back() != ':') text_ += ',';
}

}  // namespace kestrune::wire
