// One phone's worth of state: clock, random numbers, input, preferences, scenes, and everything that is "static" in
// the game. There are no globals beyond the pointer to the device that this thread is running, so a process can hold
// any number of devices, and the same seed and input always give the same run.
//
// Destroying a device without Shutdown is a kill: no callback runs and nothing more is stored.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/application.h"
#include "engine/dispatcher.h"
#include "engine/input.h"
#include "engine/lifecycle.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/scheduler.h"
#include "engine/time.h"

namespace kestrune {

class AudioOutput;
class Host;
class HttpClient;
struct Frame;

// A device's ways out to the world. They must outlive it.
struct Ports {
  LogSink& log;
  PreferenceStore& preferences;
  AudioOutput& audio;
  HttpClient& http;
  Host& host;
};

class Device {
 public:
  // Makes a device the current one while it lives. The device's own operations do this themselves.
  class Scope {
   public:
    explicit Scope(Device& device);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    Device* outer_;
  };

  Device(Ports ports, std::uint64_t seed);
  ~Device();

  // Throws when there is none.
  static Device& Current();

  // Runs one frame, `elapsed` after the last: input, a scene load, the network and the dispatcher, Starts, fixed steps,
  // updates, routines, delayed calls, tweens, end-of-frame waits, and the storing of preferences.
  void Tick(Seconds elapsed);
  // Lists what is to be seen now.
  Frame Draw();

  void Resize(Vec2 pixels);
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  // Quits in good order. No frame may follow.
  void Shutdown();

  // Raised every frame before the fixed steps: the time to deliver what has come from outside.
  Event<> OnPoll;
  // Raised when the size of the screen has changed.
  Event<> OnResize;

  const Ports& ports() const { return ports_; }
  ApplicationState& application() { return application_; }
  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  InputState& input() { return input_; }
  Preferences& preferences() { return preferences_; }
  MainThreadDispatcher& dispatcher() { return dispatcher_; }
  Scheduler& scheduler() { return scheduler_; }
  Lifecycle& lifecycle() { return lifecycle_; }
  SceneManager& scenes() { return *scenes_; }

 private:
  friend void* detail::CurrentDeviceLocal(const void* name, std::shared_ptr<void> (*make)());

  Ports ports_;
  ApplicationState application_;
  bool paused_ = false;
  bool focused_ = true;
  Clock clock_;
  Random random_;
  InputState input_;
  Preferences preferences_;
  MainThreadDispatcher dispatcher_;
  Scheduler scheduler_;
  Lifecycle lifecycle_;
  std::unordered_map<const void*, std::shared_ptr<void>> locals_;
  std::unique_ptr<SceneManager> scenes_;
};

}  // namespace kestrune
