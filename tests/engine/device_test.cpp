/*
 * Drives a headless device frame by frame and checks what scripts see of phases, scenes, errors,
 * time, randomness, preferences and HTTP answers. Several tests let behaviours and callbacks
 * append to one shared string and compare it whole, so the order of the calls is the result.
 * Globals such as Scenes(), Prefs() and Time act on the device whose Scope is open, so a test that
 * makes another device opens a scope for it.
 */
#include "support/device_test.h"

#include <set>
#include <thread>

#include "engine/http.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string& record) : record_(record) {}

 private:
  void Note(const char* what) { record_ += fmt::format("{}.{} ", node().name(), what); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::string& record_;
};

class Lasting : public Single<Lasting> {
  void Awake() override { BecomeLastingInstance(); }
};

class Devices : public DeviceTest {
 protected:
  std::string TakeRecord() { return std::exchange(record, {}); }

  std::string record;
};

TEST_F(Devices, AFrameRunsItsPhasesInOrder) {
  Node& node = NewNode("n");
  const auto note = [&](const char* what) { return [&, what] { record += what; }; };
  node.Add<Recorder>(record);
  node.Run([&]() -> Routine {
    co_await EndOfFrame();
    record += "end";
  });
  // The tween is started before the delayed call yet is expected after it: the phase decides, not
  // the order of registration.
  node.TweenValue(0.f, 1.f, 0, [](float) {}).Then(note("tween "));
  node.After(0, note("call "));
  node.Run([&]() -> Routine {
    co_await NextFrame();
    record += "routine ";
  });
  // The dispatcher is looked up in the capture, on the test's own thread, and the join makes sure
  // the call is queued before the tick.
  std::jthread([&, &dispatcher = MainThreadDispatcher::Instance()] { dispatcher.Enqueue(note("queued ")); }).join();
  node.Listen(device.OnPoll, note("poll "));

  device.Tick(0.05f);
  EXPECT_EQ(record, "n.awake n.enable n.start poll queued n.fixed n.fixed n.update routine call tween end");
}

TEST_F(Devices, ASceneWakesWholeBeforeAnythingStartsAndLoadsAreDeferred) {
  Scenes().Add("One", [&](Node& root) {
    // Child b comes first in the tree, but a gets its recorder first, and the expected calls
    // follow the recorders.
    Node& later = root.AddChild("b");
    root.AddChild("a").Add<Recorder>(record);
    later.Add<Recorder>(record);
    root.AddChild("hidden").SetActive(false).Add<Recorder>(record);
  });
  Scenes().Add("Two", [](Node&) {});
  const auto loaded = Scenes().OnSceneLoaded.Subscribe([&](const SceneInfo& scene) { record += scene.name + ' '; });

  Scenes().Load("One");
  EXPECT_EQ(TakeRecord(), "");
  device.Tick(0);
  // The hidden node wakes without being enabled or started, and the load event falls between the
  // last awake and the first start.
  EXPECT_EQ(TakeRecord(), "a.awake a.enable b.awake b.enable hidden.awake One a.start b.start a.update b.update ");

  Scenes().Keep(*Scenes().Find("b"));
  Scenes().Load(1);
  device.Tick(0);
  // The kept b goes on without a second awake or start, and hidden, never enabled, is destroyed
  // without a disable.
  EXPECT_EQ(TakeRecord(), "a.disable a.destroy hidden.destroy Two b.update ");
  EXPECT_THROW(Scenes().Load("Three"), std::out_of_range);
}

TEST_F(Devices, ARowDestroyedWhileItsListIsBeingHiddenIsDisabledFirst) {
  struct List : Behaviour {
    // Takes the child away while the SetActive call on its parent is still running; the row must
    // still get one disable, ahead of its destroy.
    void OnDisable() override { node().child(0).Destroy(); }
  };
  Node& list = NewNode();
  list.Add<List>();
  list.AddChild("row").Add<Recorder>(record);
  list.SetActive(false);
  EXPECT_EQ(record, "row.awake row.enable row.disable row.destroy ");
}

TEST_F(Devices, ANewSceneDoesNotSeeThePressOfTheFrameBefore) {
  struct Reader : Behaviour {
    void Start() override { EXPECT_FALSE(Input().PointerWentDown()); }
  };
  Scenes().Add("One", [](Node& root) { root.Add<Reader>(); });
  device.input().Push(input::PointerPressed{Vec2(5)});
  // This frame takes up the press, so the reader, which starts a frame later, must find it gone.
  RunFrames();
  Scenes().Load(0);
  RunFrames();
}

TEST_F(Devices, ALaterCopyOfALastingManagerDestroysItself) {
  Scenes().Add("One", [](Node& root) { root.AddChild("Manager").Add<Lasting>(); });
  Scenes().Load(0);
  RunFrames();
  const Ref<Lasting> first = Lasting::Instance();
  Scenes().Load(0);
  RunFrames();
  ASSERT_TRUE(first);
  EXPECT_EQ(Lasting::Instance(), first);
  // The first manager has left the scene's root and the second has destroyed itself, so no child
  // remains.
  EXPECT_EQ(Scenes().root().child_count(), 0);
}

TEST_F(Devices, WhatEscapesACallbackIsLoggedAndTheFrameCarriesOn) {
  struct Clumsy : Behaviour {
    void Update() override { Ref<Node>()->SetActive(true); }
  };
  NewNode().Add<Clumsy>();
  NewNode("n").Add<Recorder>(record);
  MainThreadDispatcher::Instance().Enqueue([] { throw std::runtime_error("dropped"); });
  MainThreadDispatcher::Instance().Enqueue([&] { record += "queued "; });
  device.Tick(0);
  EXPECT_THAT(record, testing::EndsWith("queued n.update "));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dropped"), HasSubstr("destroyed object")));
}

TEST_F(Devices, ShareNothing) {
  static DeviceLocal<int> counter;
  static StaticEvent<> event;
  *counter = 7;
  const auto subscription = event.Subscribe([] { ADD_FAILURE(); });
  NewNode().Add<Lasting>();
  Prefs().SetInt("key", 1);
  Time::SetScale(0);
  RunFrames();

  HeadlessPorts other_ports;
  Device other(other_ports.ports(), 1);
  {
    // While this scope is open the same statics and globals reach the other device: counter reads
    // 0 rather than 7, and raising the event must not run the first device's handler.
    const Device::Scope scope(other);
    event();
    EXPECT_EQ(*counter, 0);
    EXPECT_FALSE(Lasting::Instance());
    EXPECT_FALSE(Prefs().HasKey("key"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::Frame(), 0);
  }
  EXPECT_EQ(*counter, 7);
}

// Random waits and moves, with another device ticking in between.
std::string Wander(std::uint64_t seed, Device& neighbour) {
  // Declared before the device, and so destroyed after it, because the routines write to it by
  // reference.
  std::string trail;
  HeadlessPorts ports;
  Device device(ports.ports(), seed);
  const Device::Scope scope(device);
  for (int i = 0; i < 5; ++i) {
    Node& node = Scenes().root().AddChild("Walker");
    node.Run([&node, &trail]() -> Routine {
      while (true) {
        // A move takes 0.2 seconds and a wait up to 0.3, so a walker may be read and sent off
        // again in mid-move.
        node.MoveTo(kRight * static_cast<float>(Rng().Range(1, 7)), 0.2f);
        co_await Wait(Rng().Between(0, 0.3f));
        trail += fmt::format("{}:{} ", Time::Frame(), node.position().x);
      }
    });
  }
  for (int frame = 0; frame < 100; ++frame) {
    device.Tick(1.f / 60);
    neighbour.random().Next();
    neighbour.Tick(1);
  }
  return trail;
}

// Decoration keeps to real time while somebody is there, and moves in a few steps a second once nobody has touched
// the device for a while; a touch brings it back to every frame at once.
TEST_F(Devices, AmbientTimeMovesInStepsOnceNobodyTouchesTheDevice) {
  // Over a second: in how many frames ambient time moved, and whether it stayed within a step of real time.
  const auto follow = [&] {
    int moves = 0;
    for (int frame = 0; frame < 60; ++frame) {
      const Instant before = Time::Now(Timeline::kAmbient);
      RunFrames();
      const Instant now = Time::Now(Timeline::kAmbient);
      EXPECT_EQ(Time::Delta(Timeline::kAmbient), static_cast<Seconds>(now - before));
      EXPECT_LT(Time::RealNow() - now, 0.1) << "ambient time fell behind";
      moves += now != before;
    }
    return moves;
  };
  EXPECT_EQ(follow(), 60) << "at first";
  RunFor(5);
  const int idle = follow();
  // Between 12 and 16 moves in 60 frames make steps of about 0.06 to 0.08 seconds, within the 0.1
  // allowed above.
  EXPECT_GE(idle, 12);
  EXPECT_LE(idle, 16);
  device.input().Push(input::PointerMoved{{100, 100}});
  RunFrames();
  EXPECT_EQ(Time::Now(Timeline::kAmbient), Time::RealNow()) << "after a touch";
  EXPECT_EQ(follow(), 60) << "after a touch";
}

TEST_F(Devices, OneSeedGivesTheSameRunTwice) {
  // The neighbour carries on from one call to the next, so equal trails also show that its clock
  // and random numbers do not leak in.
  EXPECT_EQ(Wander(5, device), Wander(5, device));
  EXPECT_NE(Wander(5, device), Wander(6, device));
}

TEST_F(Devices, RandomRangesIncludeTheLowEndAndExcludeTheHigh) {
  std::set<int> seen;
  // Six values are drawn from 200 times, so missing one by chance is practically impossible.
  for (int i = 0; i < 200; ++i) seen.insert(Rng().Range(1, 7));
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(Rng().Range(2, 2), 2);
}

TEST(Preferences, AKillKeepsWholeFramesAndAQuitKeepsEverything) {
  HeadlessPorts ports;
  const auto run = [&](const std::function<void(Device&)>& script) {
    Device device(ports.ports(), 1);
    const Device::Scope scope(device);
    script(device);
  };
  run([](Device& device) {
    Prefs().SetString("name", "Ada");
    Prefs().SetInt("coins", 5);
    Prefs().SetFloat("gone", 1);
    device.Tick(0);
    Prefs().DeleteKey("gone");
    device.Tick(0);
    // No tick follows, so the 6 is lost with the device and the 5 from the first frame stays.
    Prefs().SetInt("coins", 6);
  });
  run([](Device& device) {
    EXPECT_EQ(Prefs().GetInt("name", -1), -1);
    // Set while quitting, with no frame after it, so Shutdown itself has to save it.
    const auto quit = Application::OnQuit.Subscribe([] { Prefs().SetFloat("sound", 0.5f); });
    device.Shutdown();
  });
  EXPECT_EQ(ports.preferences.values, (PreferenceMap{{"coins", 5}, {"name", "Ada"}, {"sound", 0.5f}}));
}

TEST_F(Devices, AnHttpAnswerComesInALaterFrameAndNeverToAStoppedRoutine) {
  ports.http.serve = [&](const HttpRequest& request) { return HttpResponse{200, request.url}; };
  // Named and declared before the owner because a coroutine lambda keeps its captures in the
  // closure, which has to outlive the suspended routine.
  const auto fetch = [&](std::string url) -> Routine {
    const HttpCall call({.url = url});
    co_await call.Answered();
    record += call.response().body;
  };
  Owner owner;
  owner.Run(fetch("http://kept"));
  owner.Run(fetch("http://stopped")).Cancel();
  EXPECT_EQ(record, "");
  RunFrames();
  EXPECT_EQ(record, "http://kept");
}

}  // namespace
}  // namespace kestrune
