/*
 * Gives the game a builder, whose clients are thin proxies: connect and signOut of any of them go
 * to the device's one Connector. That picks the way to sign in, lets the link do it, and reports
 * the outcome to the callbacks of the latest connect.
 */
#include "sdk/client.h"

#include "sdk/runtime.h"
#include "sdk/sign_in_screen.h"

namespace kestrune::sdk {
namespace {

using bridge::Proxy;

// However many client objects the game builds, there is one sign-in, and the latest to connect hears of it.
class Connector {
 public:
  void Connect(Value callbacks) {
    callbacks_ = std::move(callbacks);
    signing_out_ = TheLink().OnSignedOut.Subscribe([this] { callbacks_.Call("onSignedOut", true); });
    // A connect during an attempt starts no second one; it has already taken over the callbacks,
    // and so gets the outcome of the first.
    if (std::exchange(connecting_, true)) return;
    if (TheLink().signed_in()) return TheLink().Later([this] { Conclude(true); });
    if (TheLink().RememberedSession().empty()) return SignInAfresh();
    TheLink().SignIn("account.resume", {{"token", TheLink().RememberedSession()}}, [this](const Answer& answer) {
      // Only a refused session leads to a fresh sign-in. Any other failure, such as a lost
      // network, is reported as a failed connection, and the remembered session stays for the next
      // try.
      answer.status == Status::kNotSignedIn ? SignInAfresh() : Conclude(answer.ok());
    });
  }

  void SignOut() {
    if (TheLink().signed_in()) return TheLink().SignOut();
    if (!callbacks_.null()) TheLink().Later([this] { callbacks_.Call("onSignedOut", false); });
  }

 private:
  void SignInAfresh() {
    if (!TheLink().settings().guest) return ShowSignInScreen(std::bind_front(&Connector::Conclude, this));
    TheLink().SignIn("account.guest", {}, [this](const Answer& answer) { Conclude(answer.ok()); });
  }

  void Conclude(bool connected) {
    // Cleared before the game is told, so that it may connect again from inside the callback.
    connecting_ = false;
    if (connected) return callbacks_.Call("onConnected", Map());
    callbacks_.Call("onConnectionFailed", Result(static_cast<int>(Status::kNotSignedIn)));
  }

  Value callbacks_;
  Subscription signing_out_;
  bool connecting_ = false;
};

constinit DeviceLocal<Connector> connector;

class Builder final : public bridge::Bound<Builder> {
 public:
  static constexpr std::string_view kClassName = "QuorvaneClient$Builder";
  static void Bind(bridge::MethodTable<Builder>& methods) {
    methods.Add("addConnectionCallbacks", &Builder::AddConnectionCallbacks).Add("build", &Builder::Build);
  }

 private:
  Value AddConnectionCallbacks(Value callbacks) {
    callbacks_ = std::move(callbacks);
    return self();
  }

  Value Build() const {
    const auto client = std::make_shared<Proxy>("QuorvaneClient");
    client->On("setPlatform", [](int) {})
        .On("connect", [callbacks = callbacks_] { connector->Connect(callbacks); })
        .On("signOut", [] { connector->SignOut(); });
    return client;
  }

  Value callbacks_;
};

}  // namespace

void InstallClient() {
  SdkClass("common.api.QuorvaneClient$Builder").Constructor([](const Value&) { return std::make_shared<Builder>(); });
}

}  // namespace kestrune::sdk
