// The advertisements: house pictures of the game itself, so that nothing is fetched and no stranger's brand is shown.
// A banner stays at the top centre of the screen while it is shown; an interstitial is a poster over the whole game
// until its close button; a rewarded video is five seconds of frames, which earn their reward once when they have all
// been seen, and nothing when the video is closed before. What the game hears comes at the start of a later frame.
#include "engine/scene_manager.h"
#include "engine/widgets/canvas.h"
#include "sdk/marketing/marketing.h"
#include "sdk/runtime.h"
#include "sdk/screen.h"

namespace kestrune::sdk {
namespace {

using Text = const std::string&;

constexpr std::string_view kMediation = "kestrune.ads.Mediation";
constexpr std::string_view kScreenName = "AdScreen";
constexpr Vec2 kScreenSize{1560, 940}, kPictureSize{1400, 700};
constexpr float kPictureCorner = 28;
constexpr Vec2 kBannerSize{640, 100};
constexpr float kBannerMargin = 12;
// Under the game's dialogs, which hide it anyway, and over its screens.
constexpr int kBannerLayer = theme::kOverlayLayer + 1;

constexpr Seconds kVideoLength = 5;
constexpr int kVideoFrames = 4;

// Tells a listener at the start of the next frame, if there is one by then.
void Tell(const Value& listener, std::string method, std::vector<Value> arguments = {}) {
  // The listener is checked and captured at the call, so one that is set afterwards does not get
  // this message.
  if (listener.null()) return;
  TheLink().Later(
      [listener, method = std::move(method), arguments = std::move(arguments)] { listener.Invoke(method, arguments); });
}

// Lays the frame, the bar and the countdown on the screen's card, then plays them in a routine
// that begins at Start. The callback is reached only when the loop has run its full length.
class VideoPlayer final : public Behaviour {
 public:
  VideoPlayer(Screen& screen, std::function<void()> on_watched) : on_watched_(std::move(on_watched)) {
    using kit::At;
    Node& card = screen.card();
    frame_ = At(0, 40, kit::Picture(card, "Frame", Sprite("ads/video_1"), kPictureSize));
    frame_->SetCornerRadius(kPictureCorner);
    bar_ = At(-120, -368, kit::Bar(card, "Progress", 1000, kVideoLength));
    status_ = At(520, -368, kit::Text(card, "Status", "", {340, 64}, theme::Body(38, theme::kGold)));
  }

 private:
  void Start() override { Run(Play()); }

  Routine Play() {
    // Progress is measured on the real clock and not by counting frames, so a slow frame skips
    // ahead instead of making the video longer.
    const Instant begun = Time::RealNow();
    for (Seconds shown = 0; shown < kVideoLength; shown = static_cast<Seconds>(Time::RealNow() - begun)) {
      // Each picture gets 1.25 seconds: at 2.6 s, 2.6 / 5 * 4 is 2.08, so the index is 2 and the
      // sprite "ads/video_3". The minimum holds the index at the last picture should the division
      // round up to 4.
      const int frame = std::min(kVideoFrames - 1, static_cast<int>(shown / kVideoLength * kVideoFrames));
      frame_->SetSprite(Sprite(fmt::format("ads/video_{}", frame + 1)));
      bar_->SetValue(shown);
      // Rounded up, so the countdown goes from 5 to 1 and does not show 0 while the video still
      // runs.
      status_->SetText(fmt::format("Reward in {:.0f} s", std::ceil(kVideoLength - shown)));
      co_await NextFrame();
    }
    // The last pass of the loop was a little short of the end, so the bar is filled here.
    bar_->SetValue(kVideoLength);
    status_->SetText("Reward earned!");
    on_watched_();
  }

  std::function<void()> on_watched_;
  Ref<Image> frame_;
  Ref<Slider> bar_;
  Ref<Label> status_;
};

// Keeps the wish to be shown (shown_) apart from the node, which exists only after the first load.
// Show and hide may therefore come before load, which then follows the wish.
class Banner final : public bridge::Bound<Banner> {
 public:
  static constexpr std::string_view kClassName = "Banner";
  static void Bind(bridge::MethodTable<Banner>& methods) {
    methods.Add("load", &Banner::Load)
        .Add("show", [](Banner& banner) { banner.SetShown(true); })
        .Add("hide", [](Banner& banner) { banner.SetShown(false); })
        .Add("destroy", &Banner::Destroy);
  }

  Banner(std::string unit, Value listener) : unit_(std::move(unit)), listener_(std::move(listener)) {}

 private:
  void Load() {
    // A repeated load builds no second canvas, but is still reported as loaded.
    if (!node_) {
      Node& canvas = AddCanvas(Scenes().lasting_root(), "AdBanner", kBannerLayer);
      // The middle lies 62 below the top edge: the margin of 12 and half the height of 100.
      Node& place = canvas.AddChild("Banner").Place(anchor::kTop, {0, -kBannerMargin - kBannerSize.y / 2}, kBannerSize);
      place.Add<Image>(Sprite("ads/banner"));
      place.Add<Button>().SetAction([listener = listener_] { Tell(listener, "onBannerClicked"); });
      canvas.SetActive(shown_);
      node_ = canvas;
    }
    Tell(listener_, "onBannerLoaded");
  }

  void SetShown(bool shown) {
    shown_ = shown;
    if (!node_) return;
    // Asked before the node is switched, since only a change from hidden to shown is reported.
    // Showing a visible banner again tells nothing.
    if (shown && !node_->active()) Tell(listener_, "onBannerDisplayed");
    node_->SetActive(shown);
  }

  void Destroy() {
    if (node_) node_->Destroy();
    // Tell skips a null listener, so later calls on this banner are silent.
    listener_ = {};
  }

  std::string unit_;
  Value listener_;
  Ref<Node> node_;
  bool shown_ = true;
};

// Runs the interstitials and rewarded videos and hands out banners. Init raises started_, on which
// the rest depends; an interstitial must also be loaded before each showing. screen_ is shared by
// both full-screen kinds, so that one cannot open over the other.
class Mediation final : public bridge::Bound<Mediation> {
 public:
  static constexpr std::string_view kClassName = "Mediation";
  static void Bind(bridge::MethodTable<Mediation>& methods) {
    methods.Add("setListener", [](Mediation& ads, Value listener) { ads.listener_ = std::move(listener); })
        .Add("init", &Mediation::Init)
        .Add("initialize", &Mediation::Init)
        .Add("loadInterstitial", &Mediation::LoadInterstitial)
        .Add("isInterstitialReady", [](Mediation& ads) { return ads.interstitial_ready_ && !ads.Showing(); })
        .Add("showInterstitial", &Mediation::ShowInterstitial)
        .Add("isRewardedVideoAvailable", [](Mediation& ads) { return ads.started_ && !ads.Showing(); })
        .Add("showRewardedVideo", &Mediation::ShowRewardedVideo)
        .Add("createBanner", [](Mediation& ads, Text unit, Value listener) -> Value {
          if (!ads.started_) throw bridge::Error("the advertisements have not started");
          return std::make_shared<Banner>(unit, std::move(listener));
        });
  }

 private:
  void Init(Text app_key) {
    if (app_key.empty()) throw bridge::Error("the advertisements need an application key");
    // Set at the first call and not when the start is complete, so a second init in between does
    // not report success twice.
    if (std::exchange(initialising_, true)) return;
    // The listener is looked up when this runs, so it may be set just after init. Tell queues once
    // more, so the game hears of it a frame after started_ is raised.
    TheLink().Later([ads = self()] {
      ads->started_ = true;
      Tell(ads->listener_, "onInitSuccess");
      Tell(ads->listener_, "onRewardedAvailable");
    });
  }

  // Success has no message of its own: isInterstitialReady turns true from the next frame, if no
  // advertisement is open.
  void LoadInterstitial() {
    if (!started_) return Tell(listener_, "onInterstitialLoadFailed", {"The advertisements have not started."});
    // Our own pictures are always there.
    TheLink().Later([ads = self()] { ads->interstitial_ready_ = true; });
  }

  // Nothing here resets screen_; this relies on the reference becoming empty once the screen is
  // gone.
  bool Showing() const { return static_cast<bool>(screen_); }

  void ShowInterstitial(Text placement) {
    if (!interstitial_ready_ || Showing())
      return Tell(listener_, "onInterstitialShowFailed", {"No advertisement is ready."});
    // One load pays for one showing, so the game must load again before the next.
    interstitial_ready_ = false;
    // Our own poster: it is no one else's advertisement.
    Screen& screen = Open("From Kestrune");
    kit::At(0, -30, kit::Picture(screen.card(), "Poster", Sprite("ads/poster"), kPictureSize))
        .SetCornerRadius(kPictureCorner);
    screen.Listen(screen.OnDismissed, [ads = self(), placement] { Tell(ads->listener_, "onInterstitialClosed"); });
  }

  // A video seen to its end is told as opened, unavailable, rewarded, closed and available, in
  // this order, since Tell queues each behind the last. Closed early, it leaves out the reward
  // alone.
  void ShowRewardedVideo(Text placement) {
    if (!started_ || Showing()) return Tell(listener_, "onRewardedShowFailed", {"No video is available."});
    Screen& screen = Open("Reward Video");
    screen.node().Add<VideoPlayer>(screen,
                                   [ads = self(), placement] { Tell(ads->listener_, "onRewarded", {placement}); });
    screen.Listen(screen.OnDismissed, [ads = self(), placement] {
      Tell(ads->listener_, "onRewardedClosed", {placement});
      Tell(ads->listener_, "onRewardedAvailable");
    });
    Tell(listener_, "onRewardedOpened", {placement});
    Tell(listener_, "onRewardedUnavailable");
  }

  // Both kinds open through here, so that screen_ is set and Showing() holds from this moment.
  Screen& Open(std::string title) {
    Screen& screen = Screen::Open(std::string(kScreenName), std::move(title), kScreenSize);
    screen_ = screen;
    return screen;
  }

  Value listener_;
  bool initialising_ = false, started_ = false, interstitial_ready_ = false;
  Ref<Screen> screen_;
};

}  // namespace

void InstallAds() {
  // The one object is made at installation and kept by the handler, so the listener and the flags
  // are the same for every getInstance.
  bridge::DefineClass(kMediation).On("getInstance", [ads = std::make_shared<Mediation>()] { return ads; });
}

}  // namespace kestrune::sdk
