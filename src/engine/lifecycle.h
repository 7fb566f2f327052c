// Makes the callbacks that behaviour.h promises, in their order, and keeps destroyed nodes in memory until nothing on
// the stack can be using them.
#pragma once

#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/ref.h"

namespace kestrune {

class Behaviour;
class Node;

class Lifecycle {
 public:
  using Behaviours = std::vector<Ref<Behaviour>>;

  // Runs `build`, and returns the behaviours that it added, still asleep.
  Behaviours CollectAsleep(const Action& build);
  void Wake(const Behaviours& behaviours);

  void Created(Behaviour& behaviour);
  void StartSoon(Behaviour& behaviour);
  void Bury(std::unique_ptr<Node> node);

  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void FreeBuried();

 private:
  void RunEach(Behaviours& behaviours, void (Behaviour::*callback)(), bool Behaviour::*wanted);

  Behaviours* asleep_ = nullptr;
  Behaviours to_start_;
  Behaviours fixed_updating_;
  Behaviours updating_;
  std::vector<std::shared_ptr<Node>> buried_;
};

}  // namespace kestrune
