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
  if (!IsWebAddress(url)) {
    error_ = "not an http or https address";
    return;
  }
  call_.emplace(HttpRequest{.url = url, .timeout = kAvatarTimeout, .max_response_bytes = kMostAvatarBytes});
}

std::optional<Sprite> AvatarDownload::picture() const {
  if (!call_) return std::nullopt;
  const HttpResponse& response = call_->response();
  if (!response.ok()) {
    error_ = response.error;
  } else if (response.body.size() > kMostAvatarBytes) {
    error_ = "the picture is too large";
  } else if (!IsPngOrJpeg(response.body)) {
    error_ = "not a PNG or JPEG picture";
  } else {
    return Sprite(std::make_shared<const std::string>(response.body));
  }
  return std::nullopt;
}

const std::string& AvatarDownload::error() const {
  if (error_.empty() && call_ && call_->done()) (void)picture();
  return error_;
}

}  // namespace kestrune
