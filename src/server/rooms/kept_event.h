// An event as the streams of a room keep it for a member who may come back. Most are room messages, which go to
// every member alike: one is kept once for all of them, as its bytes packed against text that the room's
// messages are likely to hold.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "server/service.h"

namespace kestrune::server {

class KeptEvent {
 public:
  // `vocabulary` must last as long as the event.
  static std::shared_ptr<const KeptEvent> Message(std::string from, std::span<const std::uint8_t> bytes, bool reliable,
                                                  std::string_view vocabulary = {});
  static std::shared_ptr<const KeptEvent> Other(Json event);

  // The event as it was told, without its number.
  Json Told() const;

 private:
  KeptEvent() = default;  // NOLINT(bugprone-exception-escape): empty members allocate nothing.

  Json other_;  // Null for a message.
  std::string from_;
  std::string packed_;
  std::string_view vocabulary_;
  std::uint32_t size_ = 0;  // Of the message's bytes.
  bool reliable_ = false;
};

// What a member is told of a room message.
Json MessageEvent(const std::string& from, std::span<const std::uint8_t> bytes, bool reliable);

}  // namespace kestrune::server
