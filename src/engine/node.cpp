/*
 * Keeps the tree and works out what follows from it. World matrices, sizes and anchor points are
 * not stored: each call walks up through the parents, so a moved or resized parent carries its
 * children along. Whether a node is shown is stored, in shown_, and a change spreads downward
 * through RefreshShown, which then has the behaviours Sync. Destroy runs TearDown while the
 * subtree is still in place, then detaches it and hands it to the device's lifecycle.
 */
#include "engine/node.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <stdexcept>

#include "engine/device.h"

namespace kestrune {

Node::~Node() = default;

std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + '/' + name_ : name_; }

Node& Node::AddChild(std::string name) {
  if (dying_) throw DeadReference();
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(name)));
  child.parent_ = this;
  child.shown_ = shown_;
  return child;
}

Node& Node::parent() const {
  if (!parent_) throw std::logic_error(name_ + " has no parent");
  return *parent_;
}

Ref<Node> Node::Find(std::string_view name) const {
  for (Node& child : children()) {
    if (child.name_ == name) return child;
    if (Ref<Node> found = child.Find(name)) return found;
  }
  return {};
}

bool Node::IsWithin(const Node& other) const { return this == &other || (parent_ && parent_->IsWithin(other)); }

void Node::SetParent(Node& parent) {
  if (dying_ || parent.dying_) throw DeadReference();
  if (parent.IsWithin(*this)) throw std::invalid_argument(name_ + " cannot be moved below itself");
  // Measured under the old parent, since the setters below solve for local values under the new
  // one. Scale is not compensated, so a parent of another scale changes how large the node
  // appears.
  const Vec3 place = WorldPosition();
  const Quat turn = WorldRotation();
  const Vec2 size = Size();
  parent.children_.push_back(Detach());
  parent_ = &parent;
  SetSize(size).SetWorldPosition(place).SetWorldRotation(turn);
  RefreshShown();
}

int Node::sibling_index() const {
  const auto& siblings = parent().children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Node& home = parent();
  if (index < 0 || index >= home.child_count()) throw std::out_of_range("no such place among the siblings of " + name_);
  auto self = Detach();
  // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C, and inserting
  // at 2 gives B, C, A.
  home.children_.insert(home.children_.begin() + index, std::move(self));
  parent_ = &home;
}

void Node::BringToFront() { SetSiblingIndex(parent().child_count() - 1); }

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent().children_;
  const auto place = siblings.begin() + sibling_index();
  auto self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

void Node::Destroy() {
  if (dying_) return;
  if (!parent_) throw std::logic_error("a scene's root goes only with its scene");
  // Comes before Detach, so that the last callbacks can still reach the parent.
  TearDown();
  Device::Current().lifecycle().Bury(Detach());
}

void Node::TearDown() {
  std::vector<Node*> nodes;
  CollectSubtree(nodes);
  // All are marked before any callback runs: from here AddChild, Attach and SetParent throw for
  // them, so the collected list stays complete, and a nested Destroy returns at once.
  for (Node* node : nodes) node->dying_ = true;
  // Everything stays usable until the last callback has run, so they need not care who goes first.
  RefreshShown();
  // When this is called from the middle of a hiding, some are hidden already but have not been told yet.
  for (Node* node : nodes) {
    for (Behaviour& behaviour : node->behaviours()) behaviour.Sync();
  }
  for (Node* node : nodes) {
    node->StopRoutines();
    for (Behaviour& behaviour : node->behaviours()) {
      behaviour.StopRoutines();
      if (behaviour.awake_) Guarded("OnDestroy", [&] { behaviour.OnDestroy(); });
    }
  }
  for (Node* node : nodes) {
    for (Behaviour& behaviour : node->behaviours()) behaviour.Die();
    node->Die();
  }
}

void Node::CollectSubtree(std::vector<Node*>& nodes) {
  // A subtree that is already being torn down is left to the call that began it, so OnDestroy does
  // not run twice.
  if (dying_) return;
  nodes.push_back(this);
  for (Node& child : children()) child.CollectSubtree(nodes);
}

Node& Node::SetActive(bool active) {
  if (std::exchange(active_, active) != active) RefreshShown();
  return *this;
}

void Node::RefreshShown() {
  // The callbacks may change the tree, so it is walked first. Destroyed nodes stay in memory for the frame.
  std::vector<Node*> changed;
  SpreadShown(changed);
  for (Node* node : changed) {
    if (!node->shown_) node->StopRoutines();
    // Walked by index, because a callback that attaches a behaviour may reallocate the vector and
    // would invalidate an iterator.
    for (std::size_t i = 0; i < node->behaviours_.size(); ++i) {
      if (!node->shown_) node->behaviours_[i]->StopRoutines();
      node->behaviours_[i]->Sync();
    }
  }
}

void Node::SpreadShown(std::vector<Node*>& changed) {
  const bool shown = active_ && !dying_ && (!parent_ || parent_->shown_);
  // Stops where nothing changed, as the nodes below depend on this one only through shown_. Hiding
  // the parent of an inactive node therefore leaves out that node's whole subtree.
  if (std::exchange(shown_, shown) == shown) return;
  changed.push_back(this);
  for (Node& child : children()) child.SpreadShown(changed);
}

Behaviour& Node::Attach(std::unique_ptr<Behaviour> behaviour) {
  if (dying_) throw DeadReference();
  Behaviour& added = *behaviours_.emplace_back(std::move(behaviour));
  added.node_ = this;
  Device::Current().lifecycle().Created(added);
  return added;
}

Node& Node::SetPosition(Vec3 position) {
  position_ = position;
  return *this;
}

Node& Node::SetRotation(Quat rotation) {
  rotation_ = rotation;
  return *this;
}

Node& Node::SetScale(Vec3 scale) {
  scale_ = scale;
  return *this;
}

Mat4 Node::LocalMatrix() const { return Compose(AnchorPoint() + position_, rotation_, scale_); }

Mat4 Node::WorldMatrix() const { return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

Quat Node::WorldRotation() const { return parent_ ? parent_->WorldRotation() * rotation_ : rotation_; }

Node& Node::SetWorldPosition(Vec3 position) {
  const Mat4 space = parent_ ? parent_->WorldMatrix() : Mat4(1);
  if (glm::determinant(space) == 0) return *this;  // Under a parent scaled to nothing, every position is the same.
  return SetPosition(TransformPoint(glm::inverse(space), position) - AnchorPoint());
}

Node& Node::SetWorldRotation(Quat rotation) {
  return SetRotation(parent_ ? glm::inverse(parent_->WorldRotation()) * rotation : rotation);
}

Node& Node::RotateAround(Vec3 centre, Vec3 axis, float degrees) {
  const Quat turn = glm::angleAxis(glm::radians(degrees), axis);
  return SetWorldPosition(centre + turn * (WorldPosition() - centre)).SetWorldRotation(turn * WorldRotation());
}

Node& Node::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
  anchor_min_ = anchor_max_ = anchor;
  extra_size_ = size;
  return SetPosition(offset.x, offset.y);
}

Node& Node::Stretch(Vec2 anchor_min, Vec2 anchor_max, Insets insets) {
  const Vec2 low{insets.left, insets.bottom}, high{insets.right, insets.top};
  anchor_min_ = anchor_min;
  anchor_max_ = anchor_max;
  extra_size_ = -(low + high);
  // With insets of 10 left and 30 right, a parent 200 wide and both pivots central, extra_size_.x
  // is -40, the width 160 and the position 10 - 20 = -10, so the rectangle runs from -90 to 70.
  // The pivot is worked into the position, so SetPivot belongs before Stretch.
  return SetPosition(Vec3(low + extra_size_ * pivot_, 0));
}

Node& Node::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  return *this;
}

Node& Node::SetSize(Vec2 size) {
  // Only the difference is kept, so a stretched node still follows its parent: 160 in a span of
  // 200 stores -40, and becomes 260 when the span grows to 300.
  extra_size_ = size - AnchorSpan();
  return *this;
}

Vec2 Node::Size() const { return AnchorSpan() + extra_size_; }

Vec2 Node::AnchorSpan() const {
  return parent_ && anchor_min_ != anchor_max_ ? parent_->Size() * (anchor_max_ - anchor_min_) : Vec2(0);
}

Vec3 Node::AnchorPoint() const {
  if (!parent_) return Vec3(0);
  // Measured from the parent's pivot, the origin of the parent's space: anchor 1 against pivot 0.5
  // in a parent 200 wide gives 100.
  const Vec2 from_pivot = glm::mix(anchor_min_, anchor_max_, pivot_) - parent_->pivot_;
  return from_pivot == Vec2(0) ? Vec3(0) : Vec3(from_pivot * parent_->Size(), 0);
}

Rect Node::WorldRect() const {
  const Rect local = LocalRect();
  const Bounds world = Bounds{Vec3(local.min, 0), Vec3(local.max, 0)}.Transformed(WorldMatrix());
  return {world.min, world.max};
}

Tween Node::MoveTo(Vec3 position, Seconds duration) {
  // Starts from the position at the time of the call. The lambda may hold `this` because the node
  // owns the tween and ends it in Die.
  return TweenValue(position_, position, duration, [this](Vec3 value) { position_ = value; });
}

Tween Node::ScaleTo(Vec3 scale, Seconds duration) {
  return TweenValue(scale_, scale, duration, [this](Vec3 value) { scale_ = value; });
}

}  // namespace kestrune
