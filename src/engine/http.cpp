/*
 * Decodes and checks addresses as plain text, and starts a call by sending its request through the
 * current device's client.
 */
#include "engine/http.h"

#include <algorithm>
#include <charconv>

#include "engine/device.h"

namespace kestrune {

std::string UrlDecode(std::string_view text, bool plus_is_space) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned byte = 0;
    if (plus_is_space && text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() &&
               std::from_chars(&text[i + 1], &text[i + 3], byte, 16).ptr == &text[i + 3]) {
      decoded += static_cast<char>(byte);
      // The loop's own step passes the percent sign and this passes both digits: %41 becomes A,
      // while %4G does not parse and is copied as it stands.
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

bool IsWebAddress(std::string_view url) {
  // Unsigned, so that UTF-8 bytes above 0x7F do not turn negative and count as blanks.
  const auto is_blank = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
  return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, is_blank);
}

std::string PackageUrl(std::string_view file) { return std::string(kPackageAddress).append(file); }

HttpCall::HttpCall(HttpRequest request) : pending_(Device::Current().ports().http.Send(std::move(request))) {}

}  // namespace kestrune
