// The store's install referrer and the platform's deep links. Both take what came with the launch. The deep-link
// service also makes invitation links from the domain that the game gives it, and offers them on a screen of its own,
// from which the player copies one; a game that gives no domain is told so on that screen.
#include "engine/host.h"
#include "sdk/marketing/marketing.h"
#include "sdk/marketing/web_link.h"
#include "sdk/runtime.h"
#include "sdk/screen.h"

namespace kestrune::sdk {
namespace {

using Text = const std::string&;

constexpr std::string_view kReferrerClient = "com.android.installreferrer.api.InstallReferrerClient";
constexpr std::string_view kDeepLinks = "com.quorvane.deeplink.TeshLinks";
constexpr int kReferrerOk = 0;
constexpr std::string_view kInvitePath = "/invite";

// The connection is no more than a flag. The game calls startConnection, waits for the listener,
// reads the referrer, and may then end the connection, after which reading throws until it
// connects again.
class ReferrerClient final : public bridge::Bound<ReferrerClient> {
 public:
  static constexpr std::string_view kClassName = "InstallReferrerClient";
  static void Bind(bridge::MethodTable<ReferrerClient>& methods) {
    methods
        .Add("startConnection",
             [](ReferrerClient& client, Value listener) {
               TheLink().Later([client = client.self(), listener] {
                 // Raised before the listener is called, so that the listener can read the
                 // referrer straight away.
                 client->connected_ = true;
                 listener.Call("onInstallReferrerSetupFinished", kReferrerOk);
               });
             })
        .Add("getInstallReferrer",
             [](ReferrerClient& client) {
               if (!client.connected_) throw bridge::Error("the install referrer service is not connected");
               const std::string& referrer = TheLink().settings().install_referrer;
               // An install without a referrer gives null instead of an empty text.
               return Record("ReferrerDetails", {{"getInstallReferrer", referrer.empty() ? Value() : Value(referrer)}});
             })
        .Add("endConnection", [](ReferrerClient& client) { client.connected_ = false; });
  }

 private:
  bool connected_ = false;
};

void InstallReferrer() {
  // All callers share this builder, but each build makes a new client with a connection flag of
  // its own.
  const auto builder = std::make_shared<bridge::Proxy>("InstallReferrerClient$Builder");
  builder->On("build", [] { return std::make_shared<ReferrerClient>(); });
  bridge::DefineClass(kReferrerClient).On("newBuilder", [builder](const Value& /*context*/) { return builder; });
}

// A java.util.HashMap of texts.
Value TextMap(const std::vector<std::pair<std::string, std::string>>& entries) {
  const Value map = bridge::New("java.util.HashMap");
  // If a key comes twice, the later value replaces the earlier one.
  for (const auto& [key, value] : entries) map.Call("put", key, value);
  return map;
}

// Walks a Java map through its own iterator, so the pairs come in the order that the map gives,
// which for a HashMap is not that of insertion. Values are turned into text whatever their type,
// while keys must be strings already.
std::vector<std::pair<std::string, std::string>> Entries(const Value& map) {
  std::vector<std::pair<std::string, std::string>> entries;
  const Value iterator = map.Call<Value>("entrySet").Call<Value>("iterator");
  while (iterator.Call<bool>("hasNext")) {
    const Value entry = iterator.Call<Value>("next");
    entries.emplace_back(entry.Call<std::string>("getKey"), entry.Call<Value>("getValue").ToString());
  }
  return entries;
}

// Fills the card of a screen that is already open: the message, the link in a well, the copy
// button, and a notice that stays blank until the link has been copied.
class InviteScreen final : public Behaviour {
 public:
  InviteScreen(Screen& screen, const std::string& text, std::string link) : link_(std::move(link)) {
    using kit::At;
    Node& card = screen.card();
    At(0, 150, kit::Text(card, "Message", text, {860, 120}));
    kit::Well(card, "LinkWell", {860, 96}).SetPosition(0, 40);
    At(0, 40, kit::Text(card, "Link", link_, {820, 70}, theme::Body(30, theme::kGold)));
    notice_ = At(0, -78, kit::Text(card, "Notice", "", {820, 56}, theme::Body(34, theme::kLilac)));
    At(0, -172, kit::TextButton(card, "Copy", "Copy Link", kit::Hue::kGreen, "share")).SetAction([this] {
      CurrentHost().SetClipboardText(link_);
      notice_->SetText("The link is on the clipboard.");
    });
  }

 private:
  std::string link_;
  Ref<Label> notice_;
};

// The values that the game puts in a link's parameters come encoded already.
class DeepLinks {
 public:
  // Takes the listener and, if the launch brought a link, queues it for the next frame. The
  // listener is read only at delivery.
  void Init(const Value& /*activity*/, Value listener) {
    listener_ = std::move(listener);
    const std::string& link = TheLink().settings().deep_link;
    // The flag is touched only when there is a link. A second init replaces the listener but does
    // not deliver the link again.
    if (!link.empty() && !std::exchange(delivered_, true)) TheLink().Later([this, link] { Deliver(link); });
  }

  void Invite(Text title, Text desc, Text domain, Text fallback, const Value& parameters, Text share_text) {
    // Without a scheme the domain cannot make a usable link, so the screen explains this instead,
    // and the listener is told nothing.
    if (!domain.starts_with("http://") && !domain.starts_with("https://")) {
      constexpr Vec2 kSize{1000, 480};
      Screen& screen = Screen::Open("InviteScreen", "Invite", kSize);
      kit::Text(screen.card(), "Why", "Invitation links are not set up for this copy of the game.", {820, 150},
                theme::Body(40, theme::kLilac));
      return;
    }
    std::string link = fmt::format("{}{}", domain, kInvitePath);
    // The first pair takes the question mark and leaves an ampersand for the others: a=1 and b=2
    // give "/invite?a=1&b=2" after the domain. With no parameters there is no question mark
    // either.
    char separator = '?';
    for (const auto& [key, value] : Entries(parameters))
      link += fmt::format("{}{}={}", std::exchange(separator, '&'), key, value);
    // The title, the description and the fallback go no further than this log line; the screen
    // shows only the share text and the link.
    Log::Debug("Invitation link {} for \"{}\" ({}), else {}", link, title, desc, fallback);
    constexpr Vec2 kSize{1000, 560};
    Screen& screen = Screen::Open("InviteScreen", "Invite a Friend", kSize);
    screen.node().Add<InviteScreen>(screen, share_text, link);
    // Queued as soon as the screen is open, whether or not the player goes on to copy the link.
    if (!listener_.null()) TheLink().Later([listener = listener_] { listener.Call("onDeeplinkGenerated", false); });
  }

 private:
  void Deliver(const std::string& link) const {
    if (listener_.null()) return;
    const WebLink parts = WebLink::Parse(link);
    // The listener gets the whole link, its query, and the same parameters as a Java map.
    listener_.Call("onAction", link, parts.query, TextMap(parts.parameters));
  }

  Value listener_;
  bool delivered_ = false;
};

void InstallDeepLinks() {
  // The handlers below share ownership of this object and so keep it alive, which the bare `this`
  // queued in Init depends on.
  const auto links = std::make_shared<DeepLinks>();
  bridge::DefineClass(kDeepLinks)
      .On("initDeepLinks",
          [links](const Value& activity, Value listener) { links->Init(activity, std::move(listener)); })
      .On("inviteWithGeneral",
          [links](const Value& /*activity*/, Text title, Text desc, Text domain, Text fallback, const Value& parameters,
                  Text share_text) { links->Invite(title, desc, domain, fallback, parameters, share_text); })
      .On("inviteWithGenScreenshot", [links](const Value& /*activity*/, Text title, Text desc, Text domain,
                                             Text fallback, const Value& parameters, Text share_text, Text /*file*/) {
        // The file is not used: this makes the same invitation as the general one.
        links->Invite(title, desc, domain, fallback, parameters, share_text);
      });
}

}  // namespace

void InstallLinks() {
  InstallReferrer();
  InstallDeepLinks();
}

void InstallMarketing() {
  InstallReporting();
  InstallLinks();
  InstallAds();
}

}  // namespace kestrune::sdk
