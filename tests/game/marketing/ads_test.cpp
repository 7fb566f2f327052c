/*
 * Drives AdsManager against two kinds of ads service and checks what it asks for and what the
 * player sees. ScriptedAds puts a proxy behind the bridge class, so the tests decide when an ad is
 * ready, raise the listener's callbacks themselves and count the requests. RewardedVideo and
 * Banner install our own service with sdk::Install and look for its nodes under the lasting root.
 * In each fixture the service and ServerCustomData are in place before an AdsManager is added.
 */
#include "game/marketing/ads_manager.h"

#include <nlohmann/json.hpp>

#include "engine/bridge/registry.h"
#include "engine/input.h"
#include "engine/scene_manager.h"
#include "game/server_custom_data.h"
#include "sdk/install.h"
#include "support/device_test.h"

namespace kestrune {
namespace {

using bridge::Value;
using Json = nlohmann::ordered_json;

// The test plays the ads service: it says whether an interstitial is ready, and counts what it is asked.
class ScriptedAds : public DeviceTest {
 protected:
  // The handlers capture this fixture, and getInstance returns the same proxy each time, so every
  // manager that a test starts reports to the same lists.
  ScriptedAds() {
    const auto service = std::make_shared<bridge::Proxy>("Mediation");
    service->On("setListener", [this](Value given) { listener = std::move(given); })
        .On("init", [](const std::string&) {})
        .On("initialize", [](const std::string&) {})
        .On("loadInterstitial", [this] { load_times.push_back(Time::RealNow()); })
        .On("isInterstitialReady", [this] { return ready; })
        .On("showInterstitial", [this](const std::string& key) { shown.push_back(key); })
        .On("isRewardedVideoAvailable", [] { return true; })
        .On("showRewardedVideo", [](const std::string&) {})
        .On("createBanner", [](const std::string&, const Value&) { return Value(); });
    bridge::DefineClass("kestrune.ads.Mediation").On("getInstance", [service] { return service; });
    NewNode("ServerCustomData").Add<ServerCustomData>();
  }

  // Sets the configuration and the channel before the manager is added, so that it finds them from
  // its first frame. A test may call this repeatedly: each call replaces the manager and empties
  // shown, but leaves load_times alone.
  AdsManager& StartAds(const Json& config, ServerCustomData::Channel channel = ServerCustomData::Channel::PlayStore) {
    ServerCustomData::Instance()->adsJsonConfig = RemoteObject(config);
    ServerCustomData::Instance()->activeChannel = channel;
    if (ads_node_) ads_node_->Destroy();
    // Gives the old manager a frame to go before the new one is added, so that two never answer
    // the same test.
    RunFrames();
    shown.clear();
    AdsManager& ads = (ads_node_ = NewNode("AdsManager"))->Add<AdsManager>();
    RunFrames();
    return ads;
  }

  // Kept so that a test can raise the service's callbacks, as in listener.Call("onInitSuccess").
  Value listener;
  bool ready = true;
  std::vector<std::string> shown;
  std::vector<Instant> load_times;

 private:
  Ref<Node> ads_node_;
};

using Interstitials = ScriptedAds;

// Without a capcount, "gameover" shows at every third call, while "gameplayduration" shows at each
// one. A place whose flag is false or missing still counts its calls but shows nothing, and on the
// Dornel channel the calls are not even counted.
TEST_F(Interstitials, ShowAtThePlacesCapOnlyWhereAndWhenTheConfigurationAllows) {
  const Json flags = {{"gameover", true}, {"gameplayduration", true}, {"dailyquest", false}};
  Json cap_of_one = flags;
  cap_of_one["capcount"] = 1;
  const struct {
    const char* key;
    Json config;
    ServerCustomData::Channel channel;
    // Running totals, not single results: {0, 0, 1, 1, 1, 2} means that the third and the sixth
    // call each showed one.
    std::vector<int> shown_after_each_call;
    // Showing an ad sets the count back to 0, so 3 here means three counted calls with nothing
    // shown.
    int count_at_end;
  } cases[] = {
      {"gameover", flags, ServerCustomData::Channel::PlayStore, {0, 0, 1, 1, 1, 2}, 0},
      {"gameover", cap_of_one, ServerCustomData::Channel::PlayStore, {1, 2, 3}, 0},
      {"gameplayduration", flags, ServerCustomData::Channel::PlayStore, {1, 2, 3}, 0},
      {"dailyquest", flags, ServerCustomData::Channel::PlayStore, {0, 0, 0}, 3},
      {"tutorialend", flags, ServerCustomData::Channel::PlayStore, {0, 0, 0}, 3},
      {"gameover", flags, ServerCustomData::Channel::Dornel, {0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    AdsManager& ads = StartAds(c.config, c.channel);
    for (std::size_t call = 0; call < c.shown_after_each_call.size(); ++call) {
      ads.ShowInterstitialAd(c.key);
      EXPECT_EQ(std::ssize(shown), c.shown_after_each_call[call]) << c.key << " call " << call + 1;
    }
    EXPECT_EQ(ads.CountOf(c.key), c.count_at_end) << c.key;
  }
}

// The count runs on past the cap of three while no ad is ready, here to 4, and goes back to 0 only
// when one shows. A test for a count exactly equal to the cap would miss the fifth call.
TEST_F(Interstitials, ACapReachedWithNoAdReadyShowsAtTheNextCallThatHasOne) {
  AdsManager& ads = StartAds({{"gameover", true}});
  ready = false;
  for (int call = 0; call < 4; ++call) ads.ShowInterstitialAd("gameover");
  EXPECT_THAT(shown, testing::IsEmpty());
  EXPECT_EQ(ads.CountOf("gameover"), 4);
  ready = true;
  ads.ShowInterstitialAd("gameover");
  EXPECT_THAT(shown, testing::ElementsAre("gameover"));
  EXPECT_EQ(ads.CountOf("gameover"), 0);
}

TEST_F(Interstitials, AFailedLoadOrShowLoadsAgainOnlyAfterTheRetryDelay) {
  StartAds({});
  listener.Call("onInitSuccess");
  // Taken directly after the callback that led to the first load, so the second load's distance
  // from it measures the delay.
  const Instant begun = Time::RealNow();
  ASSERT_EQ(load_times.size(), 1u);

  // A load that fails is tried again, but never at once.
  listener.Call("onInterstitialLoadFailed", "no fill");
  // 4.9 seconds and then 0.2 more bracket the five-second delay from both sides.
  RunFor(4.9f);
  EXPECT_EQ(load_times.size(), 1u);
  RunFor(0.2f);
  ASSERT_EQ(load_times.size(), 2u);
  EXPECT_NEAR(load_times[1] - begun, 5, 0.1);

  // Four failed shows at once: three loads, each five seconds later, and the fourth failure gives up.
  load_times.clear();
  for (int failure = 0; failure < 4; ++failure) listener.Call("onInterstitialShowFailed", "busy");
  RunFor(4.9f);
  EXPECT_THAT(load_times, testing::IsEmpty());
  RunFor(0.2f);
  EXPECT_EQ(load_times.size(), 3u);
  // The three loads do not renew the allowance: a further failure asks for nothing, even after 6
  // seconds, which is longer than the delay.
  listener.Call("onInterstitialShowFailed", "busy");
  RunFor(6);
  EXPECT_EQ(load_times.size(), 3u);
}

// The rewarded video of our own ads service, watched on the screen.
class RewardedVideo : public DeviceTest {
 protected:
  // Three frames let the manager and the service start, because the tests expect an ad to be
  // available at once.
  RewardedVideo() {
    sdk::Install(device, {});
    NewNode("ServerCustomData").Add<ServerCustomData>();
    NewNode("AdsManager").Add<AdsManager>();
    RunFrames(3);
  }

  // Presses and releases at the button's centre in separate frames, so that the input is seen as a
  // press followed by a release. A failed ASSERT leaves only this helper; the calling test goes
  // on.
  void TapClose() {
    const Ref<Node> screen = Scenes().lasting_root().Find("AdScreen");
    ASSERT_TRUE(screen);
    const Ref<Node> button = FindNamed(*screen, "Close");
    ASSERT_TRUE(button);
    const Vec2 centre = button->WorldRect().centre();
    device.input().Push(input::PointerPressed{centre});
    RunFrames();
    device.input().Push(input::PointerReleased{centre});
    RunFrames(2);
  }

  // Searches depth first, beginning with the node itself, and returns an empty Ref when nothing
  // has the name.
  static Ref<Node> FindNamed(Node& node, std::string_view name) {
    if (node.name() == name) return node;
    for (Node& child : node.children()) {
      if (const Ref<Node> found = FindNamed(child, name)) return found;
    }
    return {};
  }

  bool Showing() const { return static_cast<bool>(Scenes().lasting_root().Find("AdScreen")); }

  std::vector<AdsManager::AdType> rewards;
  // Declared after rewards because members are destroyed in reverse order: the subscription goes
  // before the vector that its handler fills.
  Subscription listening = AdsManager::updateOnRewardSuccess.Subscribe([this](bool status, AdsManager::AdType type) {
    EXPECT_TRUE(status);
    rewards.push_back(type);
  });
};

TEST_F(RewardedVideo, AnInterstitialClosedByThePlayerIsReplacedByAnother) {
  AdsManager& ads = *AdsManager::Instance();
  // Set after the manager has started and still obeyed by the next call; a cap of 1 makes that
  // first call show.
  ServerCustomData::Instance()->adsJsonConfig = RemoteObject(Json{{"gameover", true}, {"capcount", 1}});
  ASSERT_TRUE(ads.IsInterstitialReady());
  ads.ShowInterstitialAd("gameover");
  EXPECT_TRUE(Showing());
  EXPECT_FALSE(ads.IsInterstitialReady());
  TapClose();
  EXPECT_FALSE(Showing());
  // The replacement is not ready the moment the screen closes; it needs these frames to load.
  RunFrames(2);
  EXPECT_TRUE(ads.IsInterstitialReady());
  EXPECT_THAT(rewards, testing::IsEmpty());
}

// The purpose is remembered at each request, even one that cannot show, so the single reward
// carries SpinWheel and not DialyReward_Double.
TEST_F(RewardedVideo, GrantsOnceWithThePurposeAskedForLast) {
  AdsManager& ads = *AdsManager::Instance();
  ASSERT_TRUE(ads.IsRewardedVideoAvailable());
  ads.ShowRewardedAd(AdsManager::AdType::DialyReward_Double);
  ads.ShowRewardedAd(AdsManager::AdType::SpinWheel);  // While the first plays: it cannot show, but is the last asked.
  RunFrames();
  EXPECT_TRUE(Showing());
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());
  // The reward falls between 4.8 and 5.2 seconds of play, not when the screen is closed: the ad
  // stays open for 3 seconds more, and closing it adds no second reward.
  RunFor(4.8f);
  EXPECT_THAT(rewards, testing::IsEmpty());
  RunFor(0.4f);
  EXPECT_THAT(rewards, testing::ElementsAre(AdsManager::AdType::SpinWheel));
  RunFor(3);
  TapClose();
  EXPECT_FALSE(Showing());
  EXPECT_EQ(rewards.size(), 1u);
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

TEST_F(RewardedVideo, ClosedEarlyGrantsNothing) {
  AdsManager::Instance()->ShowRewardedAd(AdsManager::AdType::BuyCoins);
  RunFor(2);
  TapClose();
  EXPECT_FALSE(Showing());
  // Together with the first 2 seconds this passes the moment at which the reward would have come,
  // so a grant that was merely late would be caught.
  RunFor(5);
  EXPECT_THAT(rewards, testing::IsEmpty());
}

}  // namespace
}  // namespace kestrune

namespace kestrune {
namespace {

class Banner : public DeviceTest {
 protected:
  explicit Banner(ServerCustomData::Channel channel = ServerCustomData::Channel::PlayStore) {
    sdk::Install(device, {});
    // The lasting managers come with the first scene, as in the game.
    Scenes().Add("Loading", [channel](Node& root) {
      // The channel is set before AdsManager is added, so the manager starts with the right one.
      root.AddChild("ServerCustomData").Add<ServerCustomData>().activeChannel = channel;
      root.AddChild("AdsManager").Add<AdsManager>();
    });
    // The order of adding gives the build indices: Loading is 0, Menu is 1 and Match is 2.
    for (const char* scene : {"Menu", "Match"}) Scenes().Add(scene, [](Node&) {});
    Scenes().Load(0);
    RunFrames(3);
  }

  void Load(int build_index) {
    Scenes().Load(build_index);
    RunFrames(2);
  }
  // Finds the banner node even while it is inactive, so tests must also ask active() to know
  // whether it can be seen.
  static Ref<Node> Shown() { return Scenes().lasting_root().Find("AdBanner"); }
};

// Leaving the menu hides the banner and coming back shows it with no call from the game; within
// the menu, HideBannerAd and ShowBannerAd switch it.
TEST_F(Banner, ShowsInTheMenuAloneUnlessHidden) {
  ASSERT_TRUE(Shown());
  EXPECT_FALSE(Shown()->active());
  Load(1);
  EXPECT_TRUE(Shown()->active());
  AdsManager::Instance()->HideBannerAd();
  EXPECT_FALSE(Shown()->active());
  AdsManager::Instance()->ShowBannerAd();
  EXPECT_TRUE(Shown()->active());
  Load(2);
  EXPECT_FALSE(Shown()->active());
  Load(1);
  EXPECT_TRUE(Shown()->active());
}

class PartnerChannel : public Banner {
 protected:
  PartnerChannel() : Banner(ServerCustomData::Channel::Dornel) {}
};

// On this channel the banner node is never made, so the tests look for its absence instead of an
// inactive node, even after ShowBannerAd.
TEST_F(PartnerChannel, HasNoAdvertisements) {
  Load(1);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(AdsManager::Instance()->IsRewardedVideoAvailable());
  AdsManager::Instance()->ShowBannerAd();
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace kestrune
