/*
 * Fetches a player's picture and turns the answer into a sprite, or into a reason for having none.
 * The constructor makes a request only for a web address, and outcome() then checks the answer
 * step by step.
 */
#include "game/menu/avatar_download.h"

#include <memory>
#include <string_view>

#include "engine/picture_bytes.h"
#include "game/game_settings.h"

namespace kestrune {
namespace {

constexpr Seconds kAvatarTimeout = 15;

// The game server names the pictures of a room's players by their paths on itself.
std::string Resolved(const std::string& url) {
  // "/pics/7.png" gets the data endpoint put before it, while "//host/7.png" names a host of its
  // own and stays as given.
  if (!url.starts_with('/') || url.starts_with("//")) return url;
  return game_settings->data_endpoint + url;
}

}  // namespace

AvatarDownload::AvatarDownload(const std::string& given) {
  if (const std::string url = Resolved(given); IsWebAddress(url)) {
    call_.emplace(HttpRequest{.url = url, .timeout = kAvatarTimeout, .max_response_bytes = kMostAvatarBytes});
  }
}

AvatarDownload::Outcome AvatarDownload::outcome() const {
  if (!call_) return {.error = "not an http or https address"};
  const HttpResponse& response = call_->response();
  if (!response.ok()) return {.error = response.error};
  if (response.body.size() > kMostAvatarBytes) return {.error = "the picture is too large"};
  if (!IsAcceptablePicture(response.body)) return {.error = "not a PNG or JPEG picture of a size to show"};
  return {.picture = Sprite(std::make_shared<const std::string>(response.body))};
}

}  // namespace kestrune
