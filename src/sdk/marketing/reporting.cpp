// The services that only listen: two analytics services, install attribution, push tags and the event recorder. Each
// writes what it is told to the report file. Answers that the game waits for come at the start of the next frame.
#include "engine/preferences.h"
#include "sdk/marketing/marketing.h"
#include "sdk/marketing/report_file.h"
#include "sdk/marketing/web_link.h"
#include "sdk/runtime.h"

namespace kestrune::sdk {
namespace {

using bridge::Texts;
using Text = const std::string&;

// Set in an install's first run that starts the attribution service, and kept.
constexpr std::string_view kLaunchedKey = "attribution.launched";

// The game passes named values as a flat list of names and values.
wire::Json Fields(const Texts& pairs) {
  // The names stand at even places, each followed by its value: "level", "3" becomes {"level":
  // "3"}, while "level", "3", "mode" is refused. An empty list gives an empty object.
  if (pairs.size() % 2 != 0) throw bridge::Error("a name has no value");
  wire::Json fields = wire::Json::object();
  // Values stay text, and a name given twice keeps its last value.
  for (std::size_t i = 0; i < pairs.size(); i += 2) fields[pairs[i]] = pairs[i + 1];
  return fields;
}

// Guards the calls that need a started service. It throws before anything is written, so a refused
// call leaves no line in the report file.
void Require(bool ready, std::string_view service) {
  if (!ready) throw bridge::Error(fmt::format("{} is not initialised", service));
}

class DesignEvents final : public bridge::Bound<DesignEvents> {
 public:
  static constexpr std::string_view kClassName = "kestrune.analytics.DesignEvents";
  static void Bind(bridge::MethodTable<DesignEvents>& methods) {
    methods.Add("isInitialized", &DesignEvents::initialised_)
        .Add("initialize",
             [](DesignEvents& sdk) {
               // exchange returns the flag's former value, so only the first of several calls
               // writes a line.
               if (!std::exchange(sdk.initialised_, true)) Reports().Write("design", "initialised");
             })
        .Add("requestTrackingConsent",
             [](DesignEvents&, Value listener) {
               // A desktop has nobody to ask for tracking, so the question stays open.
               TheLink().Later([listener] { listener.Call("onNotDetermined"); });
             })
        .Add("addDesignEvent", [](DesignEvents& sdk, Text name) {
          Require(sdk.initialised_, "the design-event service");
          Reports().Write("design", name);
        });
  }

 private:
  bool initialised_ = false;
};

// Unlike the design events, this service becomes ready only when the deferred call runs. An
// activateApp or logEvent made right after the first initialize, before that call, is still
// refused.
class AppEvents final : public bridge::Bound<AppEvents> {
 public:
  static constexpr std::string_view kClassName = "kestrune.analytics.AppEvents";
  static void Bind(bridge::MethodTable<AppEvents>& methods) {
    methods.Add("isInitialized", &AppEvents::initialised_)
        .Add("initialize",
             [](AppEvents& sdk, Value callback) {
               TheLink().Later([sdk = sdk.self(), callback] {
                 // Set before the callback, so that a game which calls activateApp from inside
                 // onInitComplete passes the check.
                 sdk->initialised_ = true;
                 // The game may pass no callback; the service becomes ready all the same.
                 if (!callback.null()) callback.Call("onInitComplete");
               });
             })
        .Add("activateApp",
             [](AppEvents& sdk) {
               Require(sdk.initialised_, "the app-event service");
               Reports().Write("app", "activated");
             })
        .Add("logEvent", [](AppEvents& sdk, Text name, const Texts& parameters) {
          Require(sdk.initialised_, "the app-event service");
          Reports().Write("app", name, Fields(parameters));
        });
  }

 private:
  bool initialised_ = false;
};

// It knows the campaign of an install only from the store's referrer, and a deep link only from the launch.
class Attribution final : public bridge::Bound<Attribution> {
 public:
  static constexpr std::string_view kClassName = "kestrune.attribution.Attribution";
  static void Bind(bridge::MethodTable<Attribution>& methods) {
    methods.Add("setIsDebug", [](Attribution& sdk, bool debug) { sdk.debug_ = debug; })
        .Add("initSDK",
             [](Attribution& sdk, Text dev_key, Text app_id, Value listener) {
               // Since an empty app id is refused here, StartSdk can take an empty app_id_ to mean
               // that initSDK has not succeeded yet.
               if (dev_key.empty() || app_id.empty()) throw bridge::Error("the developer key and app id are needed");
               sdk.app_id_ = app_id;
               sdk.conversion_listener_ = std::move(listener);
             })
        .Add("startSDK", &Attribution::StartSdk)
        .Add("setDeepLinkListener", [](Attribution& sdk, Value listener) { sdk.deep_link_listener_ = listener; })
        .Add("sendEvent", [](Attribution& sdk, Text name, const Texts& values) {
          Require(sdk.started_, "the attribution service");
          Reports().Write("attribution", name, Fields(values));
        });
  }

 private:
  // Reports the start, then queues what the listeners are to hear: the conversion data, and the
  // opening link if there is one. The listeners are looked up when those calls run, so one set
  // after startSDK but before then is still told.
  void StartSdk() {
    Require(!app_id_.empty(), "the attribution service");
    // A repeated start does nothing at all: no second line, and no second conversion answer.
    if (std::exchange(started_, true)) return;
    // Has to be read before the key is set on the next line, or no run would count as the first.
    // The key's presence is what counts, not its number.
    const bool first_launch = !Prefs().HasKey(kLaunchedKey);
    Prefs().SetInt(kLaunchedKey, 1);
    Reports().Write("attribution", "started", {{"app", app_id_}, {"first_launch", first_launch}, {"debug", debug_}});
    const std::string referrer = TheLink().settings().install_referrer;
    TheLink().Later([sdk = self(), first_launch, referrer] {
      if (sdk->conversion_listener_.null()) return;
      // With no referrer the install counts as "Organic"; any other text, such as
      // "utm_source=news", makes it "Non-organic" and is passed on unchanged.
      const wire::Json data = {{"is_first_launch", first_launch},
                               {"af_status", referrer.empty() ? "Organic" : "Non-organic"},
                               {"install_referrer", referrer}};
      // The listener gets the object as JSON text, not as a map.
      sdk->conversion_listener_.Call("onConversionDataSuccess", data.dump());
    });
    const std::string link = TheLink().settings().deep_link;
    // Without a link neither listener hears of an opening. The link is copied into the deferred
    // call.
    if (!link.empty()) TheLink().Later([sdk = self(), link] { sdk->Opened(link); });
  }

  // Tells both listeners of one link, each in its own form. For the query "a=1&b=2" the deep-link
  // listener gets the flat list a, 1, b, 2, and the conversion listener a JSON text with "link",
  // "a" and "b". Either listener may be missing without affecting the other.
  void Opened(const std::string& link) const {
    const WebLink parts = WebLink::Parse(link);
    Texts values;
    // The same flat layout of names and values that Fields reads. A parameter that occurs twice
    // appears twice here, while the JSON object below keeps its last value.
    for (const auto& [name, value] : parts.parameters) values.insert(values.end(), {name, value});
    if (!deep_link_listener_.null()) deep_link_listener_.Call("onDeepLinking", "FOUND", "direct", values);
    if (conversion_listener_.null()) return;
    wire::Json attribution = {{"link", link}};
    for (const auto& [name, value] : parts.parameters) attribution[name] = value;
    conversion_listener_.Call("onAppOpenAttribution", attribution.dump());
  }

  bool debug_ = false, started_ = false;
  std::string app_id_;
  Value conversion_listener_, deep_link_listener_;
};

class Notifications final : public bridge::Bound<Notifications> {
 public:
  static constexpr std::string_view kClassName = "kestrune.push.Notifications";
  static void Bind(bridge::MethodTable<Notifications>& methods) {
    methods
        .Add("initialize",
             [](Notifications& sdk, Text app_id) {
               if (app_id.empty()) throw bridge::Error("the push service needs an application id");
               // Later calls with another id are accepted, but neither reported nor remembered.
               if (!std::exchange(sdk.initialised_, true)) Reports().Write("push", "initialised", {{"app", app_id}});
             })
        .Add("addTag", [](Notifications& sdk, Text name, Text value) { sdk.Write("tag", name, value); })
        .Add("addTrigger", [](Notifications& sdk, Text name, Text value) { sdk.Write("trigger", name, value); })
        .Add("setEmail", [](Notifications& sdk, Text email) { sdk.Write("email", "email", email); });
  }

 private:
  // Tags, triggers and the e-mail setting share this one form of line, told apart by the event:
  // addTag("level", "3") writes event "tag" with name "level" and value "3". All of them need
  // initialize first.
  void Write(std::string_view what, Text name, Text value) const {
    Require(initialised_, "the push service");
    Reports().Write("push", what, {{"name", name}, {"value", value}});
  }

  bool initialised_ = false;
};

class EventRecorder final : public bridge::Bound<EventRecorder> {
 public:
  static constexpr std::string_view kClassName = "kestrune.recorder.EventRecorder";
  static void Bind(bridge::MethodTable<EventRecorder>& methods) {
    methods
        .Add("mInit",
             [](EventRecorder& sdk, const Value& /*activity*/, Text id) {
               if (id.empty()) throw bridge::Error("the event recorder needs an init id");
               sdk.initialised_ = true;
               Reports().Write("recorder", "initialised", {{"id", id}});
             })
        .Add("recordEvent", [](EventRecorder& sdk, Text event, Text key, Text value) {
          Require(sdk.initialised_, "the event recorder");
          // The pair becomes an object of its own under "segment": key "level" and value "3" give
          // {"segment": {"level": "3"}}. That way a key chosen by the game cannot replace the
          // line's time, service or event.
          Reports().Write("recorder", event, {{"segment", {{key, value}}}});
        });
  }

 private:
  bool initialised_ = false;
};

// Each service is one object, which the class's "getInstance" hands out.
template <class Sdk>
void AddService() {
  // The object is made once, at registration, and held by the handler. Each getInstance call
  // returns that same object, so its flags and listeners last from one call to the next.
  bridge::DefineClass(Sdk::kClassName).On("getInstance", [sdk = std::make_shared<Sdk>()] { return sdk; });
}

}  // namespace

void InstallReporting() {
  // Opened before the classes are defined, so that the first line a service writes already has its
  // file.
  Reports().Open(TheLink().settings().data_dir);
  AddService<DesignEvents>();
  AddService<AppEvents>();
  AddService<Attribution>();
  AddService<Notifications>();
  // Defined by hand because the game reaches this one through "instance", where AddService would
  // register "getInstance".
  bridge::DefineClass(EventRecorder::kClassName).On("instance", [recorder = std::make_shared<EventRecorder>()] {
    return recorder;
  });
}

}  // namespace kestrune::sdk
