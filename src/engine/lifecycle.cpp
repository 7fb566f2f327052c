/*
 * Takes behaviours from creation through Awake and Start to their updates. New ones are woken at
 * once or collected for a later Wake; RunStarts then moves those queued by StartSoon into both
 * update lists. The lists hold references that may go null, so each use checks first. Destroyed
 * nodes stay in buried_ until FreeBuried, which must not run while a callback is on the stack.
 */
#include "engine/lifecycle.h"

#include "engine/behaviour.h"
#include "engine/node.h"

namespace kestrune {

Lifecycle::Behaviours Lifecycle::CollectAsleep(const Action& build) {
  Behaviours added;
  Behaviours* const outer = std::exchange(asleep_, &added);
  Guarded("a scene builder", build);
  // Builds can nest: the outer list takes over again, and asleep_ never keeps pointing at the
  // local one.
  asleep_ = outer;
  return added;
}

void Lifecycle::Wake(const Behaviours& behaviours) {
  for (const Ref<Behaviour>& reference : behaviours) {
    Behaviour* const behaviour = reference.get();
    if (!behaviour) continue;
    Guarded("Awake", [&] { behaviour->Awake(); });
    // Set before Sync, and still valid if Awake destroyed its own node, since a buried node keeps
    // its memory.
    behaviour->awake_ = true;
    behaviour->Sync();
  }
}

void Lifecycle::Created(Behaviour& behaviour) {
  // What a builder adds to a running node, such as a manager made on first use, does not wait for the new scene.
  if (asleep_ && !behaviour.node().shown()) {
    asleep_->emplace_back(behaviour);
  } else {
    Wake({behaviour});
  }
}

void Lifecycle::StartSoon(Behaviour& behaviour) { to_start_.emplace_back(behaviour); }

void Lifecycle::Bury(std::unique_ptr<Node> node) { buried_.push_back(std::move(node)); }

void Lifecycle::RunStarts() {
  // A Start may add to the list.
  for (std::size_t i = 0; i < to_start_.size(); ++i) {
    // Reached by index, because a growing vector would invalidate iterators.
    Behaviour* const behaviour = to_start_[i].get();
    if (!behaviour || !behaviour->running_ || behaviour->started_) continue;
    // Set before Start runs, so a behaviour queued twice starts once.
    behaviour->started_ = true;
    fixed_updating_.emplace_back(*behaviour);
    updating_.emplace_back(*behaviour);
    Guarded("Start", [&] { behaviour->Start(); });
  }
  to_start_.clear();
}

void Lifecycle::RunFixedUpdates() { RunEach(fixed_updating_, &Behaviour::FixedUpdate, &Behaviour::has_fixed_update_); }

void Lifecycle::RunUpdates() { RunEach(updating_, &Behaviour::Update, &Behaviour::has_update_); }

void Lifecycle::RunEach(Behaviours& behaviours, void (Behaviour::*callback)(), bool Behaviour::*wanted) {
  for (const Ref<Behaviour>& reference : behaviours) {
    Behaviour* const behaviour = reference.get();
    if (behaviour && behaviour->running_) Guarded("an update", [&] { (behaviour->*callback)(); });
  }
  // Erased only after the loop, which must not see its list change. A paused behaviour stays in it
  // as long as its flag is set.
  std::erase_if(behaviours, [&](const Ref<Behaviour>& behaviour) { return !behaviour || !((*behaviour).*wanted); });
}

// The member is empty before the nodes die, so a destructor that buries another node adds to a
// fresh list.
void Lifecycle::FreeBuried() { std::exchange(buried_, {}); }

}  // namespace kestrune
