// Where an install came from, and the links that open the game or invite to it.
#include "engine/bridge/registry.h"
#include "engine/preferences.h"
#include "engine/scene_manager.h"
#include "game/marketing/android_deep_link_manager.h"
#include "game/marketing/attribution_manager.h"
#include "game/marketing/install_referrer_manager.h"
#include "game/menu/loading_screen.h"
#include "sdk/install.h"
#include "support/device_test.h"

namespace kestrune {
namespace {

using bridge::Value;

// Names are compared with their case, and a name without "=" is passed over, so "pid&pid=x=y"
// gives "x=y". A value ends at the next "&" and may itself hold "=". An empty value is returned as
// empty; "Unknown" is kept for a parameter that is missing. A plus sign and an incomplete escape
// such as "%2" stay as they are.
TEST(ReferrerText, GivesTheFirstExactlyNamedParameterDecoded) {
  const struct {
    const char *text, *parameter, *value;
  } cases[] = {
      {"utm_source=google-play&utm_medium=organic", "utm_medium", "organic"},
      {"utm_source=a%20b", "utm_source", "a b"},
      {"utm_source=a+b%2", "utm_source", "a+b%2"},
      {"pid&pid=x=y", "pid", "x=y"},
      {"pid", "pid", "Unknown"},
      {"Pid=x", "pid", "Unknown"},
      {"c=1&c=2", "c", "1"},
      {"a=1&&c=", "c", ""},
      {"", "c", "Unknown"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InstallReferrerManager::GetUTMParameter(c.text, c.parameter), c.value) << c.text << " " << c.parameter;
}

// Leaves the service uninstalled until a test calls Start, since the referrer and the link have to
// be known at install. The aliases of this class only give the tests a suite name of their own.
class Launch : public DeviceTest {
 protected:
  // Starts our services as a launch with these would.
  void Start(std::string referrer, std::string link = {}) {
    sdk::Install(device, {.install_referrer = std::move(referrer), .deep_link = std::move(link)});
  }

  // Keys that were never written are left out, so comparing the whole map also proves that nothing
  // extra was stored. Reads the preferences of the device that is current when it is called.
  std::map<std::string, std::string> Stored() const {
    std::map<std::string, std::string> stored;
    for (const char* key :
         {"Source", "Medium", "Campaign", "PageName", "FormName", "CampaignName", "AdsetName", "AdName", "Param5"}) {
      if (Prefs().HasKey(key)) stored[key] = Prefs().GetString(key);
    }
    return stored;
  }
};

using Referrer = Launch;

// A parameter that the text lacks is stored as "Unknown", and Param5 keeps the whole text. Text of
// neither kind, such as "ref=friend", stores nothing at all.
TEST_F(Referrer, IsReadAtLaunchAndStoredByItsKind) {
  using Stores = std::map<std::string, std::string>;
  // Carries both af_prt and utm_source to show which wins: Source becomes "ag", not "shop".
  const std::string partner = "af_prt=ag&pid=p1&af_c_id=77&c=summer&af_adset=set&utm_source=shop";
  const struct {
    std::string referrer;
    Stores stored;
  } cases[] = {
      {"utm_source=google-play&utm_medium=organic",
       {{"Source", "google-play"},
        {"Medium", "organic"},
        {"Campaign", "Unknown"},
        {"CampaignName", "Unknown"},
        {"Param5", "utm_source=google-play&utm_medium=organic"}}},
      {partner,
       {{"Source", "ag"},
        {"Medium", "Unknown"},
        {"Campaign", "Unknown"},
        {"PageName", "p1"},
        {"FormName", "77"},
        {"CampaignName", "summer"},
        {"AdsetName", "set"},
        {"AdName", "Unknown"},
        {"Param5", partner}}},
      {"ref=friend", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    // Each case has ports of its own, so preferences stored by one case cannot turn up in the
    // next. The scope makes this launch the current device, and Stored() has to run inside it.
    HeadlessPorts ports;
    Device launch(ports.ports(), 1);
    const Device::Scope scope(launch);
    sdk::Install(launch, {.install_referrer = c.referrer});
    launch.Tick(kFrame);
    Scenes().root().AddChild("InstallReferrerManager").Add<InstallReferrerManager>();
    for (int frame = 0; frame < 3; ++frame) launch.Tick(kFrame);
    EXPECT_EQ(Stored(), c.stored) << c.referrer;
    // Empty or unrecognised text must not be logged as an error either.
    EXPECT_THAT(ports.log.TakeErrors(), testing::IsEmpty());
  }
}

TEST(Attribution, SaysWhetherThisIsTheInstallsFirstLaunch) {
  HeadlessPorts ports;  // Whose preferences last from launch to launch.
  // The flag is first set to the opposite of the expected answer, so a manager that left it
  // untouched would fail in both rounds.
  for (const bool first : {true, false}) {
    // A new device on the same ports stands for a second launch of one install.
    Device launch(ports.ports(), 1);
    const Device::Scope scope(launch);
    sdk::Install(launch, {});
    *LoadingScreen::isFirstTimeOpenedByAttribution = !first;
    Scenes().root().AddChild("AttributionManager").Add<AttributionManager>();
    for (int frame = 0; frame < 3; ++frame) launch.Tick(1.f / 60);
    EXPECT_EQ(*LoadingScreen::isFirstTimeOpenedByAttribution, first);
    EXPECT_THAT(ports.log.TakeErrors(), testing::IsEmpty());
  }
}

// Records the calls in order, so that tests can check both how often and with what the listener
// was told.
struct Listener : AndroidDeepLinkManager::AndroidDeeplinkListener {
  void onAction(const std::string& deeplink, const std::string& querystring,
                const std::map<std::string, std::string>& invparamsdic) override {
    actions.push_back({deeplink, querystring, invparamsdic});
  }
  void onDeeplinkGenerated(bool isLongUrl) override { generated.push_back(isLongUrl); }

  struct Action {
    std::string link, query;
    std::map<std::string, std::string> parameters;
  };
  std::vector<Action> actions;
  std::vector<bool> generated;
};

using DeepLinks = Launch;

// The query arrives as it was written, while the parameters are decoded as a form: "Sam+%26+Jo"
// becomes "Sam & Jo", its plus signs turned into spaces.
TEST_F(DeepLinks, ALinkThatOpenedTheGameReachesTheListenerWithItsParameters) {
  Start("", "https://links.example/invite?shortcode=AB12&variant=20&name=Sam+%26+Jo");
  Listener listener;
  AndroidDeepLinkManager::initDeepLinks(&listener);
  // The link is delivered in a later frame, not from inside initDeepLinks.
  EXPECT_THAT(listener.actions, testing::IsEmpty());
  RunFrames();
  ASSERT_EQ(listener.actions.size(), 1u);
  EXPECT_EQ(listener.actions[0].query, "shortcode=AB12&variant=20&name=Sam+%26+Jo");
  EXPECT_EQ(listener.actions[0].parameters,
            (std::map<std::string, std::string>{{"name", "Sam & Jo"}, {"shortcode", "AB12"}, {"variant", "20"}}));
  // A link is delivered once; registering the listener again does not repeat it.
  AndroidDeepLinkManager::initDeepLinks(&listener);
  RunFrames();
  EXPECT_EQ(listener.actions.size(), 1u);
}

TEST_F(DeepLinks, AnInvitationsValuesAreFormEncodedUnlessItCarriesAScreenshot) {
  std::vector<std::pair<std::string, std::string>> received;
  int calls = 0;
  // Walks the map by the names of the Java methods, since what the bridge passes is a Java-style
  // map and not a std::map.
  const auto take = [&](const Value& map) {
    ++calls;
    const Value entries = map.Call<Value>("entrySet").Call<Value>("iterator");
    while (entries.Call<bool>("hasNext")) {
      const Value entry = entries.Call<Value>("next");
      received.emplace_back(entry.Call<std::string>("getKey"), entry.Call<std::string>("getValue"));
    }
  };
  using Text = const std::string&;
  sdk::Install(device, {});
  // Defined after the install, so that these handlers receive the invitations.
  bridge::DefineClass("com.quorvane.deeplink.TeshLinks")
      .On("inviteWithGeneral", [&](const Value&, Text, Text, Text, Text, const Value& map, Text) { take(map); })
      .On("inviteWithGenScreenshot",
          [&](const Value&, Text, Text, Text, Text, const Value& map, Text, Text) { take(map); });

  AndroidDeepLinkManager::inviteWithGeneral("Play", "Join me", "https://l.example", "", {}, "Come");
  // An invitation with no values never reaches the service, so nothing has been counted yet.
  EXPECT_EQ(calls, 0);
  const std::map<std::string, std::string> values{{"room", "Sam & Jo/1"}};
  AndroidDeepLinkManager::inviteWithGeneral("Play", "Join me", "https://l.example", "", values, "Come");
  AndroidDeepLinkManager::inviteWithGenScreenshot("Play", "Join me", "https://l.example", "", values, "Come", "a.png");
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(received, testing::ElementsAre(std::pair<std::string, std::string>("room", "Sam+%26+Jo%2F1"),
                                             std::pair<std::string, std::string>("room", "Sam & Jo/1")));
}

TEST_F(DeepLinks, AnInvitationWithoutAnAddressIsRefusedOnTheServicesScreen) {
  Start("");
  Listener listener;
  AndroidDeepLinkManager::initDeepLinks(&listener);
  // The refusal is shown on the screen and is not reported to the listener: generated stays empty.
  AndroidDeepLinkManager::inviteWithGeneral("Play", "Join me", "", "", {{"shortcode", "AB12"}}, "Come");
  RunFrames(2);
  const Ref<Node> screen = Scenes().lasting_root().Find("InviteScreen");
  ASSERT_TRUE(screen);
  EXPECT_TRUE(listener.generated.empty());

  // With an address the link is made, and the listener hears of it once, with isLongUrl false.
  AndroidDeepLinkManager::inviteWithGeneral("Play", "Join me", "https://l.example", "", {{"shortcode", "A B"}}, "Come");
  RunFrames(2);
  EXPECT_THAT(listener.generated, testing::ElementsAre(false));
}

}  // namespace
}  // namespace kestrune
