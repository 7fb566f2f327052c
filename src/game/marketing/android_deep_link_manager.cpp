/*
 * Connects the game to a Java deep-link service: it sends out invitation links and passes incoming
 * links to one listener per device. initDeepLinks stores that listener and registers a proxy with
 * the service, whose reports are turned into C++ types before they reach it. The two invite
 * methods pack their parameters into a Java map and go through Invite, which logs a failure and
 * tells the caller nothing.
 */
#include "game/marketing/android_deep_link_manager.h"

#include <cctype>

#include "engine/device_local.h"
#include "engine/node.h"
#include "game/marketing/marketing_services.h"
#include "services/java_util.h"

namespace kestrune {
namespace {

constexpr std::string_view kDeepLinks = "com.quorvane.deeplink.TeshLinks";
constexpr std::string_view kListener = "com.quorvane.deeplink.DeeplinksListener";

// Only a pointer is kept, without ownership. It is null until initDeepLinks sets it, so both
// callbacks test it first.
constexpr DeviceLocal<AndroidDeepLinkManager::AndroidDeeplinkListener*> kListenerOfDevice;

// With encode set, only the values are form-encoded; the keys go in as given. A HashMap keeps no
// order, so the sorted order of `values` is lost.
bridge::Value NewMap(const std::map<std::string, std::string>& values, bool encode) {
  const bridge::Value map = bridge::New("java.util.HashMap");
  for (const auto& [key, value] : values)
    map.Call("put", key, encode ? AndroidDeepLinkManager::FormEncode(value) : value);
  return map;
}

void OnAction(const std::string& deeplink, const std::string& querystring, const bridge::Value& paramshashmap) {
  Log::Debug("AndroidDeepLinkManager  :: {} : {}", deeplink, querystring);
  AndroidDeepLinkManager::AndroidDeeplinkListener* const listener = *kListenerOfDevice;
  if (!listener) return;
  std::map<std::string, std::string> parameters;
  // Java's map is copied entry by entry through its iterator, so the listener gets a plain
  // std::map that it can read without the bridge.
  const bridge::Value entries = paramshashmap.Call<bridge::Value>("entrySet").Call<bridge::Value>("iterator");
  while (entries.Call<bool>("hasNext")) {
    const bridge::Value entry = entries.Call<bridge::Value>("next");
    parameters[entry.Call<std::string>("getKey")] = entry.Call<std::string>("getValue");
  }
  listener->onAction(deeplink, querystring, parameters);
}

bridge::Value NewSdkListener() {
  const auto proxy = std::make_shared<bridge::Proxy>(std::string(kListener));
  proxy->On("onAction", &OnAction).On("onDeeplinkGenerated", [](bool isLongUrl) {
    if (AndroidDeepLinkManager::AndroidDeeplinkListener* const listener = *kListenerOfDevice)
      listener->onDeeplinkGenerated(isLongUrl);
  });
  // Not an event of the listener but a method that every Java object has, and that Java code calls
  // when it prints or logs one.
  proxy->On("toString", [] { return std::string(); });
  return proxy;
}

void Invite(std::string_view method, const std::vector<bridge::Value>& arguments) {
  try {
    marketing::Class(kDeepLinks).Invoke(method, arguments);
  } catch (const bridge::Error& error) {
    Log::Warning("The invitation link could not be made: {}", error.what());
  }
}

}  // namespace

void AndroidDeepLinkManager::Awake() {
  // exchange sets the flag and returns its old value: the first manager on a device reads false
  // and stays, while a later one reads true and destroys its own node before it can become the
  // instance.
  if (std::exchange(*isCreated, true)) return node().Destroy();
  BecomeLastingInstance();
}

void AndroidDeepLinkManager::initDeepLinks(AndroidDeeplinkListener* listener) {
  *kListenerOfDevice = listener;
  // The listener is stored before this call, so a link reported during the start already finds it.
  // If the start fails, the listener stays stored. A later call with another listener replaces it.
  try {
    marketing::Class(kDeepLinks).Call("initDeepLinks", JavaUtil::GetActivity(), NewSdkListener());
  } catch (const bridge::Error& error) {
    Log::Warning("The deep-link service could not start: {}", error.what());
  }
}

void AndroidDeepLinkManager::inviteWithGeneral(const std::string& title, const std::string& desc,
                                               const std::string& domain, const std::string& fallbackurl,
                                               const std::map<std::string, std::string>& invparams,
                                               const std::string& sharetext) {
  // The return comes before any bridge call. Otherwise a value such as "a b" leaves as "a+b".
  if (invparams.empty()) return;
  Invite("inviteWithGeneral",
         {JavaUtil::GetActivity(), title, desc, domain, fallbackurl, NewMap(invparams, true), sharetext});
}

void AndroidDeepLinkManager::inviteWithGenScreenshot(const std::string& title, const std::string& desc,
                                                     const std::string& domain, const std::string& fallbackurl,
                                                     const std::map<std::string, std::string>& invparams,
                                                     const std::string& sharetext, const std::string& filename) {
  if (invparams.empty()) return;
  Invite("inviteWithGenScreenshot",
         {JavaUtil::GetActivity(), title, desc, domain, fallbackurl, NewMap(invparams, false), sharetext, filename});
}

// Works byte by byte, so a character of several UTF-8 bytes becomes several escapes: "é" gives
// "%C3%A9", and "a b&c" gives "a+b%26c".
std::string AndroidDeepLinkManager::FormEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    // A plain char may be negative for bytes above 127, which isalnum must not be given and which
    // would not format as two hex digits.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '*') {
      encoded += c;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += fmt::format("%{:02X}", byte);
    }
  }
  return encoded;
}

}  // namespace kestrune
