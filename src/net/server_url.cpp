#include "net/server_url.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <regex>
#include <stdexcept>

namespace kestrune::net {
namespace {

constexpr std::size_t kLongestUrl = 200;
constexpr int kPlainPort = 80, kSecurePort = 443;

[[noreturn]] void Refuse() {
  throw std::invalid_argument("a server's address is ws://HOST[:PORT] or wss://HOST[:PORT]");
}

}  // namespace

ServerUrl ServerUrl::Parse(std::string_view text) {
  const std::regex form(R"(ws(s?)://(?:([a-z0-9._-]+)|\[([0-9a-f:.]+)\])(?::(\d{1,5}))?/?)", std::regex::icase);
  std::match_results<std::string_view::const_iterator> match;
  if (text.size() > kLongestUrl || !std::regex_match(text.begin(), text.end(), match, form)) Refuse();

  const bool secure = match.length(1) > 0;
  std::string host = match.str(2) + match.str(3);
  std::ranges::transform(host, host.begin(), [](unsigned char c) { return std::tolower(c); });
  const int port = match[4].matched ? std::stoi(match[4]) : secure ? kSecurePort : kPlainPort;
  if (port == 0 || port > std::numeric_limits<std::uint16_t>::max()) Refuse();
  return {secure, host, static_cast<std::uint16_t>(port)};
}

std::string ServerUrl::Authority() const {
  return fmt::format("{}:{}", host.find(':') == std::string::npos ? host : '[' + host + ']', port);
}

std::string ServerUrl::ToString() const { return (secure ? "wss://" : "ws://") + Authority(); }

std::string ServerUrl::ToFileName() const { return fmt::format("{}-{}-{}", secure ? "wss" : "ws", host, port); }

}  // namespace kestrune::net
