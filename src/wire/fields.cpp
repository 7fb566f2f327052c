#include "wire/fields.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kestrune::wire {
namespace {

// Base64 with padding. Nothing that travels this way is secret, so it need not take the same time for every input.
constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotADigit = 0xFF;
constexpr auto kValues = [] {
  std::array<std::uint8_t, 256> values{};
  values.fill(kNotADigit);
  for (std::size_t digit = 0; digit < kDigits.size(); ++digit)
    values[static_cast<unsigned char>(kDigits[digit])] = static_cast<std::uint8_t>(digit);
  return values;
}();

// Of a whole text, in groups of four digits, the last of which may end in one or two "=". The bits that a short last
// group leaves over must be zero, so that every byte string has one spelling. None if it is not such a text.
std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t group = 0; group < text.size(); group += 4) {
    const std::size_t digits = group + 4 == text.size() ? 4 - padding : 4;
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const std::uint8_t value = i < digits ? kValues[static_cast<unsigned char>(text[group + i])] : 0;
      if (value == kNotADigit) return std::nullopt;
      bits = bits << 6 | value;
    }
    const std::size_t whole = digits - 1;  // Bytes that the group holds.
    if ((bits & ((1U << (8 * (3 - whole))) - 1)) != 0) return std::nullopt;
    for (std::size_t i = 0; i < whole; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (16 - 8 * i)));
  }
  return bytes;
}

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
  const auto& text = Field(body, key, &Json::is_string).get_ref<const std::string&>();
  Require(text.size() / 4 * 3 <= most_bytes + 2, key);
  auto bytes = FromBase64(text);
  Require(bytes && bytes->size() <= most_bytes, key);
  return std::move(*bytes);
}

std::string ToBase64(std::span<const std::uint8_t> bytes) {
  std::string text;
  AppendBase64(text, bytes);
  return text;
}

void AppendBase64(std::string& text, std::span<const std::uint8_t> bytes) {
  // Written in place, three bytes at a time, rather than a character at a time: every room message that the server
  // passes on is encoded.
  const std::size_t start = text.size(), whole = bytes.size() / 3 * 3;
  text.resize(start + (bytes.size() + 2) / 3 * 4);
  char* out = text.data() + start;
  const std::uint8_t* in = bytes.data();
  const auto digit = [](std::uint32_t bits, int shift) { return kDigits.data()[bits >> shift & 0x3F]; };
  for (const std::uint8_t* end = in + whole; in < end; in += 3, out += 4) {
    const std::uint32_t bits = std::uint32_t{in[0]} << 16 | std::uint32_t{in[1]} << 8 | in[2];
    out[0] = digit(bits, 18);
    out[1] = digit(bits, 12);
    out[2] = digit(bits, 6);
    out[3] = digit(bits, 0);
  }
  if (const std::size_t left = bytes.size() - whole; left > 0) {
    const std::uint32_t bits = std::uint32_t{in[0]} << 16 | (left > 1 ? std::uint32_t{in[1]} << 8 : 0);
    out[0] = digit(bits, 18);
    out[1] = digit(bits, 12);
    out[2] = left > 1 ? digit(bits, 6) : '=';
    out[3] = '=';
  }
}

}  // namespace kestrune::wire
