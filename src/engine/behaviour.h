// A piece of logic or of looks attached to a node with Node::Add. Its callbacks, in order:
//
//   Awake        once, when its scene is complete, or at once in a scene that is already running; also when hidden
//   OnEnable     whenever it becomes enabled on a shown node
//   Start        once, before its first update. In a new scene every Awake and OnEnable comes before any Start, each
//                kind in the order in which the behaviours were added
//   FixedUpdate  every 0.02 s of game time
//   Update       every frame
//   OnDisable    whenever it is disabled, or its node hidden or destroyed. Hiding also stops its routines
//   OnDestroy    once
//
// node() is not there yet in the constructor, so wiring belongs in Awake.
#pragma once

#include "engine/device_local.h"
#include "engine/owner.h"

namespace kestrune {

class Node;
struct DrawContext;

class Behaviour : public Owner {
 public:
  Node& node() const;

  // Shows or hides the whole node.
  void SetActive(bool active) const;

  // Switches this behaviour alone: a disabled image is not drawn, a disabled collider not hit.
  void SetEnabled(bool enabled);
  bool enabled() const { return enabled_; }

  // Adds what this behaviour looks like to a frame. A run may never be drawn, so nothing that the game reads may
  // change here.
  virtual void Draw(DrawContext&) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // These two take the behaviour off the list for good, so one that overrides neither costs nothing per frame.
  virtual void FixedUpdate() { has_fixed_update_ = false; }
  virtual void Update() { has_update_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Lifecycle;
  friend class Node;

  // Calls OnEnable or OnDisable if one is owed.
  void Sync();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool has_fixed_update_ = true;
  bool has_update_ = true;
};

// A behaviour of which each device has one, reached through T::Instance().
template <class T>
class Single : public Behaviour {
 public:
  // False when there is none.
  static Ref<T> Instance() { return *sInstance; }

 protected:
  // For Awake: this is the instance from now on.
  void BecomeInstance() { *sInstance = static_cast<T&>(*this); }

  // For Awake: this becomes the instance and outlives its scene. If there is one already, this node is destroyed
  // instead, and the answer is false.
  bool BecomeLastingInstance();

 private:
  static inline DeviceLocal<Ref<T>> sInstance;
};

namespace detail {
void KeepOrDestroy(Node& node, bool keep);
}

template <class T>
bool Single<T>::BecomeLastingInstance() {
  const bool first = !Instance();
  if (first) BecomeInstance();
  detail::KeepOrDestroy(node(), first);
  return first;
}

}  // namespace kestrune
