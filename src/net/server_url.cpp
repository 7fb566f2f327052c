/*
 * Reads a server's address from front to back: each step removes what it recognises from one
 * shared view, and anything left over is refused. Lower case, a dropped final slash and a
 * filled-in port make different spellings of one address equal.
 */
#include "net/server_url.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace kestrune::net {
namespace {

constexpr std::size_t kLongestUrl = 200;
constexpr std::uint16_t kPlainPort = 80, kSecurePort = 443;
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyz0123456789._-";
constexpr std::string_view kIpv6Characters = "abcdef0123456789:.";

[[noreturn]] void Refuse() {
  throw std::invalid_argument("a server's address is ws://HOST[:PORT] or wss://HOST[:PORT]");
}

// Removes `start` from `text`, if it is there.
bool Take(std::string_view& text, std::string_view start) {
  if (!text.starts_with(start)) return false;
  text.remove_prefix(start.size());
  return true;
}

std::string TakeHost(std::string_view& text) {
  const bool bracketed = Take(text, "[");
  // Without brackets a colon ends the host, so that a port can follow. From "[::1]:80" the host is
  // "::1", and taking "::1]" leaves ":80".
  const std::string host(text.substr(0, text.find_first_not_of(bracketed ? kIpv6Characters : kNameCharacters)));
  if (host.empty() || !Take(text, bracketed ? host + ']' : host)) Refuse();
  return host;
}

std::uint16_t ReadPort(std::string_view text) {
  std::uint16_t port = 0;  // And stays so if the number is out of range.
  // For 70000 every digit is read but `port` stays 0, as it does for empty text; "80x" stops
  // before the end. All three are refused.
  if (std::from_chars(text.begin(), text.end(), port).ptr != text.end() || port == 0) Refuse();
  return port;
}

}  // namespace

ServerUrl ServerUrl::Parse(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string_view rest = lower;
  if (rest.ends_with('/')) rest.remove_suffix(1);

  ServerUrl url{.secure = Take(rest, "wss://")};
  // A failed Take leaves `rest` untouched, so the second scheme is tried on the same text.
  if (text.size() > kLongestUrl || !(url.secure || Take(rest, "ws://"))) Refuse();
  url.host = TakeHost(rest);
  if (Take(rest, ":")) {
    url.port = ReadPort(rest);
  } else {
    if (!rest.empty()) Refuse();
    url.port = url.secure ? kSecurePort : kPlainPort;
  }
  return url;
}

std::string ServerUrl::Authority() const {
  // Only an IPv6 host contains a colon, and needs its brackets back to keep the port distinct.
  return fmt::format("{}:{}", host.find(':') == std::string::npos ? host : '[' + host + ']', port);
}

std::string ServerUrl::ToString() const { return (secure ? "wss://" : "ws://") + Authority(); }

std::string ServerUrl::ToFileName() const { return fmt::format("{}-{}-{}", secure ? "wss" : "ws", host, port); }

}  // namespace kestrune::net
