#include "engine/behaviour.h"

#include <stdexcept>

#include "engine/device.h"
#include "engine/node.h"

namespace kestrune {

Node& Behaviour::node() const {
  if (!node_) throw std::logic_error("a behaviour has no node until its constructor has returned");
  return *node_;
}

void Behaviour::SetActive(bool active) const { node().SetActive(active); }

void Behaviour::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Sync();
}

void Behaviour::Sync() {
  const bool should_run = awake_ && alive() && enabled_ && node_->shown();
  if (should_run == running_) return;
  running_ = should_run;
  if (running_) {
    if (!started_) Device::Current().lifecycle().StartSoon(*this);
    Guarded("OnEnable", [this] { OnEnable(); });
  } else {
    Guarded("OnDisable", [this] { OnDisable(); });
  }
}

void detail::KeepOrDestroy(Node& node, bool keep) {
  if (keep) {
    Scenes().Keep(node);
  } else {
    node.Destroy();
  }
}

}  // namespace kestrune
