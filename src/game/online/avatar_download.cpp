/*
 * Fetches one picture and checks it before it becomes a Sprite. Without a web address no call is
 * made, so done() is true at once and outcome() reports the address.
 */
#include "game/online/avatar_download.h"

#include <memory>
#include <string_view>

#include "engine/picture_bytes.h"

namespace kestrune {
namespace {

constexpr Seconds kAvatarTimeout = 15;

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
  if (!IsAcceptablePicture(response.body)) return {.error = "not a PNG or JPEG picture of a size to show"};
  // The bytes are copied into a shared string, so the picture does not depend on this download
  // staying alive.
  return {.picture = Sprite(std::make_shared<const std::string>(response.body))};
}

}  // namespace kestrune
