// The fixture for what the client does with answers that our own SDK never gives: conflicts, exceptions, odd codes.
// The test plays the SDK. It lists the methods of the services it needs, and calls the client's proxies by hand.
#pragma once

#include "engine/http.h"
#include "services/game_services_platform.h"
#include "support/device_test.h"

namespace kestrune {

class ScriptedSdkTest : public DeviceTest {
 protected:
  using Value = bridge::Value;
  using Getters = std::map<std::string, Value>;

  struct MockLogin : QuorvaneLoginCallback {
    MOCK_METHOD(void, onQuorvaneConnected, (const std::string&, const std::string&));
    MOCK_METHOD(void, onQuorvaneAPiObsolete, ());
    MOCK_METHOD(void, onQuorvaneServiceDown, (const std::string&, const std::string&));
    MOCK_METHOD(void, onHandleCustomUI, ());
    MOCK_METHOD(void, onConnectionFailed, ());
    MOCK_METHOD(void, onProfiledeleted, ());
  };

  ScriptedSdkTest() {
    bridge::DefineClass(bridge::kPlayerClass).AddField("currentActivity", Record({}));
    const auto client = Record({{"connect", {}}, {"signOut", {}}});
    client->On("setPlatform", [](int) {});
    const auto builder = Record({{"build", client}});
    builder->On("addConnectionCallbacks", [this](const Value& callbacks) { connection = callbacks; });
    bridge::DefineClass(JavaUtil::SdkName("common.api.QuorvaneClient$Builder")).Constructor([=](const Value&) {
      return builder;
    });
    Service("Invitations").On("registerInvitationListener", [this](const Value&, const Value& listener) {
      invitation_listener = listener;
    });
  }

  // An object whose methods take nothing and answer these values.
  static std::shared_ptr<bridge::Proxy> Record(const Getters& getters) {
    auto record = std::make_shared<bridge::Proxy>("Record");
    for (const auto& [name, value] : getters) record->On(name, [value = value] { return value; });
    return record;
  }

  static Value Result(int status, Getters getters = {}) {
    getters["getStatus"] = Record({{"getStatusCode", status}, {"getStatusMessage", "Refused"}});
    return Record(getters);
  }

  static Value PlayerRecord(const std::string& id, Getters getters = {}) {
    getters.insert({{"getPlayerId", id}, {"getDisplayName", "Name " + id}, {"getIconImageUrl", "http://face/" + id}});
    return Record(getters);
  }

  static bridge::Proxy& Service(const std::string& name) {
    const auto service = Record({});
    bridge::DefineClass(JavaUtil::SdkName(JavaUtil::kGames)).AddField(name, service);
    return *service;
  }

  // A pending result, which Answer settles.
  Value Pending() {
    const auto pending = Record({});
    pending->On("setResultCallback", [this](const Value& callback) { result_callback_ = callback; });
    return pending;
  }
  void Answer(const Value& result) {
    result_callback_.Call("onResult", result);
    RunFrames();
  }

  static GameServicesPlatform& platform() { return GameServicesPlatform::Instance(); }
  void SignIn(const Value& bundle = {}) {
    platform().Authenticate(login);
    connection.Call("onConnected", bundle);
    RunFrames();
  }

  testing::NiceMock<MockLogin> login;
  Value connection, invitation_listener;

 private:
  Value result_callback_;
};

}  // namespace kestrune
