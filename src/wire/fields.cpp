#include "wire/fields.h"

#include <sodium.h>

namespace kestrune::wire {
namespace {

constexpr int kAlphabet = sodium_base64_VARIANT_ORIGINAL;

void Require(bool sound, const char* key) {
  if (!sound) throw Refusal(Status::kBadRequest, std::string("\"") + key + "\" is missing or not valid.");
}

const Json& Field(const Json& body, const char* key, bool (Json::*has_type)() const noexcept) {
  const auto field = body.find(key);
  Require(field != body.end() && ((*field).*has_type)(), key);
  return *field;
}

}  // namespace

std::string Text(const Json& body, const char* key, std::size_t most_bytes) {
  const auto& text = Field(body, key, &Json::is_string).get_ref<const std::string&>();
  Require(text.size() <= most_bytes, key);
  return text;
}

std::int64_t Whole(const Json& body, const char* key, std::int64_t least, std::int64_t most) {
  const Json& field = Field(body, key, &Json::is_number_integer);
  const auto number = field.get<std::int64_t>();
  const bool wrapped = field.is_number_unsigned() && number < 0;
  Require(!wrapped && number >= least && number <= most, key);
  return number;
}

bool Flag(const Json& body, const char* key) { return Field(body, key, &Json::is_boolean).get<bool>(); }

std::vector<std::string> Texts(const Json& body, const char* key, std::size_t most_texts, std::size_t most_bytes) {
  const Json& list = Field(body, key, &Json::is_array);
  Require(list.size() <= most_texts, key);
  for (const Json& text : list)
    Require(text.is_string() && text.get_ref<const std::string&>().size() <= most_bytes, key);
  return list.get<std::vector<std::string>>();
}

std::vector<std::uint8_t> Bytes(const Json& body, const char* key, std::size_t most_bytes) {
  const std::string text = Text(body, key);
  std::vector<std::uint8_t> bytes(text.size() + 1);
  std::size_t size = 0;
  const int failed =
      sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr, kAlphabet);
  Require(!failed && size <= most_bytes, key);
  bytes.resize(size);
  return bytes;
}

std::string ToBase64(std::span<const std::uint8_t> bytes) {
  std::string text;
  AppendBase64(text, bytes);
  return text;
}

void AppendBase64(std::string& text, std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return;
  const std::size_t start = text.size(), size = sodium_base64_encoded_len(bytes.size(), kAlphabet);
  text.resize(start + size);
  sodium_bin2base64(text.data() + start, size, bytes.data(), bytes.size(), kAlphabet);
  text.pop_back();  // The terminator.
}

}  // namespace kestrune::wire
