/*
 * Collects posted actions in a static queue, which the runner's Update empties once a frame. Focus
 * and pause changes take another path: Awake listens for them, and the static callback lists are
 * told at once, without the queue. Since the queue and the lists are static, they can be filled
 * before CreateObject has made the runner.
 */
#include "services/game_services_helper_object.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene_manager.h"
#include "services/misc.h"

namespace kestrune {
namespace {

using StateCallback = GameServicesHelperObject::StateCallback;

// Compares addresses: the same pointer added twice is kept once, while two pointers to equal
// functions are two entries. A null pointer is never in the list, so it gets as far as the check,
// which throws.
void AddOnce(std::vector<StateCallback>& list, StateCallback callback) {
  if (std::ranges::find(list, callback) == list.end()) list.push_back(Misc::CheckNotNull(std::move(callback)));
}

// The list is a copy, so a callback may remove itself.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Tell(std::vector<StateCallback> list, std::string_view what, bool state) {
  // A callback that an earlier one removes during this round is still called, since the copy also
  // keeps it alive.
  for (const StateCallback& callback : list) Guarded(what, [&] { (*callback)(state); });
}

}  // namespace

void GameServicesHelperObject::CreateObject() {
  if (!Instance())
    Scenes().root().AddChild("GameServices_QueueRunner").Add<GameServicesHelperObject>().BecomeInstance();
}

void GameServicesHelperObject::RunOnGameThread(Action action) {
  // An empty action throws here, where the caller can still be found, and not later in Update.
  sQueue->push_back(Misc::CheckNotNull(std::move(action), "action"));
}

void GameServicesHelperObject::RunCoroutine(std::function<Routine()> routine) {
  // What is queued is the function that makes the routine, so it is not called before the runner's
  // next update.
  if (Instance()) RunOnGameThread([routine = std::move(routine)] { Instance()->Run(routine); });
}

void GameServicesHelperObject::AddFocusCallback(StateCallback callback) {
  AddOnce(*sFocusCallbackList, std::move(callback));
}

void GameServicesHelperObject::RemoveFocusCallback(const StateCallback& callback) {
  std::erase(*sFocusCallbackList, callback);
}

void GameServicesHelperObject::AddPauseCallback(StateCallback callback) {
  AddOnce(*sPauseCallbackList, std::move(callback));
}

void GameServicesHelperObject::RemovePauseCallback(const StateCallback& callback) {
  std::erase(*sPauseCallbackList, callback);
}

void GameServicesHelperObject::Awake() {
  Scenes().Keep(node());
  Listen(Application::OnFocus, [](bool focused) { Tell(*sFocusCallbackList, "OnApplicationFocus", focused); });
  Listen(Application::OnPause, [](bool paused) { Tell(*sPauseCallbackList, "OnApplicationPause", paused); });
}

void GameServicesHelperObject::Update() {
  // The swap lets actions post while the loop runs. With A and B queued, a C posted by A lands in
  // sQueue and runs in the next update; pushing it onto the vector being walked could invalidate
  // the iteration.
  localQueue_.swap(*sQueue);
  for (const Action& action : localQueue_) {
    Log::Debug("koviii ::: RunOnGameThread :: Update ::{}", Misc::ToText(sQueue->empty()));
    Guarded("a game-services callback", action);
  }
  // The next swap makes this vector the posting queue, so anything left in it would run a second
  // time.
  localQueue_.clear();
}

}  // namespace kestrune
