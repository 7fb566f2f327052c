#include "engine/http.h"

#include <algorithm>

#include "engine/device.h"

namespace kestrune {

bool IsWebAddress(std::string_view url) {
  const auto is_blank = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
  return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, is_blank);
}

HttpCall::HttpCall(HttpRequest request) : pending_(Device::Current().ports().http.Send(std::move(request))) {}

}  // namespace kestrune
