// The game-services client's queue. What the SDK reports is posted here and reaches the game in the next update, in the
// order of posting. The runner lives on a node that outlasts scene loads; what is posted before it exists waits for it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"

namespace kestrune {

class GameServicesHelperObject final : public Single<GameServicesHelperObject> {
 public:
  // Shared, because a callback is known by its address.
  using StateCallback = std::shared_ptr<const std::function<void(bool)>>;

  // Makes the runner, unless there is one.
  static void CreateObject();

  // What an action throws is logged and the rest still run. What it posts waits for the next frame.
  static void RunOnGameThread(Action action);
  // Calls `callback(args...)` from the queue. An empty callback is nobody to tell.
  template <class... Params, class... Args>
  static void Post(std::function<void(Params...)> callback, Args... args) {
    if (callback) RunOnGameThread([=] { callback(args...); });
  }
  // Starts a routine on the runner, from the queue. Without a runner nothing happens.
  static void RunCoroutine(std::function<Routine()> routine);

  static void AddFocusCallback(StateCallback callback);
  static void RemoveFocusCallback(const StateCallback& callback);
  static void AddPauseCallback(StateCallback callback);
  static void RemovePauseCallback(const StateCallback& callback);

 private:
  void Awake() override;
  void Update() override;

  static inline DeviceLocal<std::vector<Action>> sQueue;
  static inline DeviceLocal<std::vector<StateCallback>> sFocusCallbackList, sPauseCallbackList;

  std::vector<Action> localQueue_;
};

}  // namespace kestrune
