// A listener that writes down what the room client tells it, one short line for each call.
#pragma once

#include <fmt/ranges.h>

#include <utility>

#include "services/rooms/i_real_time_multiplayer_client.h"

namespace kestrune {

inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

class RoomListener : public RealTimeMultiplayerListener, public ConnectionUpdateListener {
 public:
  using Lines = std::vector<std::string>;
  // A message of this text makes the listener throw.
  static constexpr std::string_view kPoison = "poison";

  // What it has heard since the last time.
  Lines Take() { return std::exchange(lines_, {}); }
  StatusCallback Status() {
    return [this](bool success, const std::string& why) { lines_.push_back(success ? "accepted" : "refused: " + why); };
  }

  void OnRoomSetupProgress(float percent) override { lines_.push_back(fmt::format("{}%", percent)); }
  void onConnectedToRoom() override { lines_.push_back("in room"); }
  void OnRoomConnected(bool success) override { lines_.push_back(success ? "set up" : "failed"); }
  void OnLeftRoom() override { lines_.push_back("left"); }
  void onKickedFromRoom() override { lines_.push_back("kicked"); }
  void OnPeersConnected(const Lines& ids) override { Note("came", ids); }
  void OnPeersDisconnected(const Lines& ids) override { Note("went", ids); }
  void onPeerKickedFromRoom(const Lines& ids) override { Note("kicked", ids); }
  void onPeerDeclined(const std::string& id) override { Note("declined", {id}); }
  void onPeerInvited(const std::string& id) override { Note("invited", {id}); }
  void onPeerNowReachable(const std::string& id) override { Note("reachable", {id}); }
  void onPeerUnreachable(const std::string& id) override { Note("unreachable", {id}); }
  void onPeerDeclinedNonblocking(const std::string& name) override { Note("declined by name", {name}); }
  void OnRealTimeMessageReceived(bool reliable, const std::string& sender, const Bytes& data) override {
    const std::string text(data.begin(), data.end());
    if (text == kPoison) throw std::runtime_error(text);
    Note(sender + (reliable ? " says" : " mutters"), {text});
  }
  void OnParticipantLeft(const Participant&) override {}
  void OnBackupMessageReceived(bool, const std::string&, const Bytes&, int) override {}

  void onReConnected() override { lines_.push_back("link back"); }
  void onConnectionLostRetrying() override { lines_.push_back("link lost"); }
  void onNotinRoom() override { lines_.push_back("not in room"); }

 private:
  void Note(std::string_view what, const Lines& ids) {
    lines_.push_back(fmt::format("{} {}", what, fmt::join(ids, ",")));
  }

  Lines lines_;
};

}  // namespace kestrune
