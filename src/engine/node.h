// One object of a scene: a name, a place in the tree, a transform, a rectangle and any number of behaviours. A parent
// owns its children. Hold a Node& only while building; anything that waits holds a Ref<Node>.
//
// Nodes of the interface are laid out by their rectangles, in screen units with y up (see Screen). Their position is
// the offset of their pivot from their anchor in the parent's rectangle, and their world position is a screen point.
// Nodes of the world have empty rectangles, so that theirs is the plain offset from the parent.
#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/owner.h"

namespace kestrune {

// Points of a rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

class Node final : public Owner {
 public:
  // Only for roots; every other node comes from AddChild.
  explicit Node(std::string name) : name_(std::move(name)) {}
  ~Node() override;

  const std::string& name() const { return name_; }
  // The names from the top of the scene down to here, with slashes between them.
  std::string Path() const;

  // The tree.

  Node& AddChild(std::string name);
  // Throws for a root.
  Node& parent() const;
  bool has_parent() const { return parent_ != nullptr; }
  int child_count() const { return static_cast<int>(children_.size()); }
  // Throws for an index out of range.
  Node& child(int index) const { return *children_.at(index); }
  // The tree must not change while this is being walked.
  auto children() const {
    return std::views::transform(children_, [](const auto& child) -> Node& { return *child; });
  }
  // The first node of that name below this one, shown or not.
  Ref<Node> Find(std::string_view name) const;
  // Whether this is `other` or lies below it.
  bool IsWithin(const Node& other) const;

  // Becomes the last child of `parent`, staying where it is in the world or on the screen.
  void SetParent(Node& parent);
  // Later siblings are drawn over earlier ones.
  int sibling_index() const;
  void SetSiblingIndex(int index);
  void BringToFront();

  // Ends this node and all below it now. The memory lasts until the frame is over, so the caller may be one of them.
  void Destroy();

  // Showing. A node is shown when it and all above it are active.

  Node& SetActive(bool active);
  bool active() const { return active_; }
  bool shown() const { return shown_; }

  // Behaviours.

  template <std::derived_from<Behaviour> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // The first behaviour of that type on this node; false when there is none.
  template <std::derived_from<Behaviour> T>
  Ref<T> Get() const {
    for (const auto& behaviour : behaviours_) {
      if (auto* found = dynamic_cast<T*>(behaviour.get())) return *found;
    }
    return {};
  }
  // The same, looking on this node and then on all below it.
  template <std::derived_from<Behaviour> T>
  Ref<T> GetBelow() const {
    Ref<T> found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) found = (*child)->GetBelow<T>();
    return found;
  }
  auto behaviours() const {
    return std::views::transform(behaviours_, [](const auto& behaviour) -> Behaviour& { return *behaviour; });
  }

  // The transform, relative to the parent. Setters return the node, so that builders can chain them.

  Vec3 position() const { return position_; }
  Quat rotation() const { return rotation_; }
  Vec3 scale() const { return scale_; }
  Node& SetPosition(Vec3 position);
  Node& SetPosition(float x, float y) { return SetPosition({x, y, 0}); }
  Node& SetRotation(Quat rotation);
  Node& SetScale(Vec3 scale);
  Node& SetScale(float scale) { return SetScale(Vec3(scale)); }

  // The transform in the world.

  Mat4 LocalMatrix() const;
  Mat4 WorldMatrix() const;
  Vec3 WorldPosition() const { return WorldMatrix()[3]; }
  Quat WorldRotation() const;
  Node& SetWorldPosition(Vec3 position);
  Node& SetWorldRotation(Quat rotation);
  Node& LookAt(Vec3 point) { return SetWorldRotation(LookRotation(point - WorldPosition())); }
  // Swings the node round an axis through `centre`, turning it as it goes.
  Node& RotateAround(Vec3 centre, Vec3 axis, float degrees);

  // The rectangle.

  // A rectangle of `size` whose pivot lies `offset` from the point `anchor` of the parent's.
  Node& Place(Vec2 anchor, Vec2 offset, Vec2 size);
  // Fills the parent's rectangle, or the part of it between two anchors, less `insets`.
  Node& Stretch(Insets insets = {}) { return Stretch(anchor::kBottomLeft, anchor::kTopRight, insets); }
  Node& Stretch(Vec2 anchor_min, Vec2 anchor_max, Insets insets = {});
  // The point of its own rectangle that the node is placed by, and turns and scales about. It starts as the centre.
  Node& SetPivot(Vec2 pivot);
  Node& SetSize(Vec2 size);
  Vec2 pivot() const { return pivot_; }
  Vec2 Size() const;
  // The rectangle in the node's own space, and the smallest upright one round it on the screen.
  Rect LocalRect() const { return {-pivot_ * Size(), (1.f - pivot_) * Size()}; }
  Rect WorldRect() const;

  // Tweens, owned by the node.

  Tween MoveTo(Vec3 position, Seconds duration);
  Tween ScaleTo(Vec3 scale, Seconds duration);
  Tween ScaleTo(float scale, Seconds duration) { return ScaleTo(Vec3(scale), duration); }

 private:
  friend class SceneManager;

  Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
  std::unique_ptr<Node> Detach();
  // Where the position is measured from, in the parent's space.
  Vec3 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  // Brings `shown_` up to date from here down, then tells the behaviours.
  void RefreshShown();
  void SpreadShown(std::vector<Node*>& changed);
  void CollectSubtree(std::vector<Node*>& nodes);
  // Runs the last callbacks of this node and all below it, and ends what they own.
  void TearDown();

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  bool active_ = true;
  bool shown_ = true;
  bool dying_ = false;

  Vec3 position_{0};
  Quat rotation_{kNoRotation};
  Vec3 scale_{1};

  Vec2 anchor_min_{anchor::kCentre};
  Vec2 anchor_max_{anchor::kCentre};
  Vec2 pivot_{anchor::kCentre};
  Vec2 extra_size_{0};  // Added to the span between the anchors.
};

// Builds one more copy of something under `parent`, and returns its node or a typed view of it.
template <class Made = Ref<Node>>
using Template = std::function<Made(Node& parent)>;

}  // namespace kestrune
