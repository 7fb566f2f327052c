// Reads the fields of a message's body. One that is missing, of another type or out of range is a Refusal.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "wire/envelope.h"

namespace kestrune::wire {

std::string Text(const Json& body, const char* key, std::size_t most_bytes = kMostMessageBytes);
std::int64_t Whole(const Json& body, const char* key, std::int64_t least = std::numeric_limits<std::int64_t>::min(),
                   std::int64_t most = std::numeric_limits<std::int64_t>::max());
bool Flag(const Json& body, const char* key);
std::vector<std::string> Texts(const Json& body, const char* key, std::size_t most_texts, std::size_t most_bytes);

// Bytes travel as Base64.
std::vector<std::uint8_t> Bytes(const Json& body, const char* key, std::size_t most_bytes = kMostMessageBytes);
std::string ToBase64(std::span<const std::uint8_t> bytes);
void AppendBase64(std::string& text, std::span<const std::uint8_t> bytes);

}  // namespace kestrune::wire
