#include "game/menu/avatar_download.h"

#include <memory>
#include <string_view>

namespace kestrune {
namespace {

constexpr Seconds kAvatarTimeout = 15;

bool IsPngOrJpeg(std::string_view bytes) {
  return bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.starts_with("\xFF\xD8\xFF");
}

}  // namespace

AvatarDownload::AvatarDownload(const std::string& url) {
  if (IsWebAddress(url)) {
    call_.emplace(HttpRequest{.url = url, .timeout = kAvatarTimeout, .max_response_bytes = kMostAvatarBytes});
  }
}

AvatarDownload::Outcome AvatarDownload::outcome() const {
  if (!call_) return {.error = "not an http or https address"};
  const HttpResponse& response = call_->response();
  if (!response.ok()) return {.error = response.error};
  if (response.body.size() > kMostAvatarBytes) return {.error = "the picture is too large"};
  if (!IsPngOrJpeg(response.body)) return {.error = "not a PNG or JPEG picture"};
  return {.picture = Sprite(std::make_shared<const std::string>(response.body))};
}

}  // namespace kestrune
