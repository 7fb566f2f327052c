// A device's one connection to the server, which all the SDKs share. Once signed in it stays so: a lost connection is
// tried again, with the same session, until it is back. Everything is delivered at the start of a frame, in the order
// in which it came, and never from inside the call that caused it.
#pragma once

#include <map>

#include "engine/owner.h"
#include "sdk/install.h"
#include "wire/fields.h"

namespace kestrune::sdk {

using wire::Answer;
using wire::Json;
using wire::Status;

class Link {
 public:
  using OnAnswer = std::function<void(const Answer&)>;

  void Begin(Settings settings);
  const Settings& settings() const { return settings_; }
  // The http or https address of a path on the server, such as "/avatars/7-1.png".
  std::string WebAddress(std::string_view path) const;

  // With one of the "account." operations. OnUp is raised before a good answer is passed on.
  void SignIn(std::string op, Json body, OnAnswer on_answer);
  // The token of the last sign-in, also of an earlier run; empty if there is none.
  std::string RememberedSession() const;
  // A guest's session is kept, since there is no other way back into that account.
  void SignOut();

  bool signed_in() const { return !user_id_.empty(); }
  // Signed in and connected.
  bool up() const { return up_; }
  const std::string& user_id() const { return user_id_; }
  // The answer to the latest sign-in: "user", "name", and what the server's services add.
  const Json& welcome() const { return welcome_; }

  // Answered exactly once. If the link is not up or is lost first, the status is kNotSignedIn or kNetwork.
  void Request(std::string op, Json body, OnAnswer on_answer = {});
  // For the life of the device. What a handler throws is logged.
  void OnEvent(std::string name, std::function<void(const Json& body)> handler);
  // Runs `action` at the start of the next frame.
  void Later(Action action);

  Event<> OnUp;    // After every sign-in, and whenever a lost connection is back.
  Event<> OnDown;  // The connection was lost, and is being tried again.
  // By the player, by the server, or because the account was signed in to on another device.
  Event<> OnSignedOut;
  // Every frame, after what has arrived: for time-outs, which should use the real timeline.
  Event<> OnTick;

 private:
  void Poll();
  void Deliver(const std::string& text);
  void KeepAlive();
  void Dial(wire::Request hello, OnAnswer on_answer);
  void Greeted(const Answer& answer);
  void Transmit(wire::Request request, OnAnswer on_answer);
  void HangUp();
  void Lose();
  void EndSession();

  Settings settings_;
  Subscription polling_;
  std::unique_ptr<Socket> socket_;
  std::optional<wire::Request> hello_;  // Sent when the socket has opened.
  Instant heard_ = 0, pinged_ = 0, dialled_ = 0;

  bool up_ = false;
  std::string user_id_;
  Json welcome_ = Json::object();

  std::int64_t last_id_ = 0;
  std::map<std::int64_t, OnAnswer> waiting_;
  std::multimap<std::string, std::function<void(const Json&)>> handlers_;
  std::vector<Action> later_;
};

// The current device's.
Link& TheLink();

}  // namespace kestrune::sdk
