// The common objects that the SDKs hand across the bridge: collections, results, and the classes that hold services.
#pragma once

#include "engine/bridge/registry.h"
#include "sdk/link.h"

namespace kestrune::sdk {

using bridge::Value;

// The SDK's class of that name, such as "games.Games", whose static fields are the services.
bridge::Class& SdkClass(std::string_view name);

// "size" and "get"; for a buffer, "getCount" as well.
Value List(std::vector<Value> items);
// "containsKey", "get", "getString" and "getParcelable". An absent key gives null.
Value Map(const std::map<std::string, Value>& entries = {});
// An object of getters that always give the same.
Value Record(std::string class_name, const std::map<std::string, Value>& getters);
// "longValue".
Value BoxedLong(std::int64_t number);

// "getStatus", which has "getStatusCode" and "getStatusMessage". Add other getters with `On`.
std::shared_ptr<bridge::Proxy> Result(int status, const std::string& message = {});
std::shared_ptr<bridge::Proxy> Result(const Answer& answer);

// What a call returns whose outcome comes later: "setResultCallback" takes a listener with an "onResult".
class PendingResult final : public bridge::Bound<PendingResult> {
 public:
  static constexpr std::string_view kClassName = "PendingResult";
  static void Bind(bridge::MethodTable<PendingResult>& methods);

  // Tells the listener at once, so call it from an answer or through Link::Later.
  void Resolve(const Value& result) const;

 private:
  Value listener_;
};

// Sends a request. Its result has the answer's status, and whatever getters `describe` adds, also to a failure.
using Describe = std::function<void(const Answer& answer, bridge::Proxy& result)>;
Value Ask(std::string op, Json body, Describe describe = {});
// A pending result that is known already.
Value Resolved(Value result);

// What the game passes to its window's "startActivity" to have `open` show a screen.
Value Intent(Action open);

// The game's window, and a map and a list that the game can fill.
void InstallRuntime();

}  // namespace kestrune::sdk
