// A box that rays can hit, for picking things in the world. It counts only while it is enabled on a shown node.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/node.h"

namespace kestrune {

class BoxCollider final : public Behaviour {
 public:
  explicit BoxCollider(Vec3 size, Vec3 centre = Vec3(0), std::string layer = "Default")
      : box_{centre - size / 2.f, centre + size / 2.f}, layer_(std::move(layer)) {}

  const Bounds& box() const { return box_; }
  const std::string& layer() const { return layer_; }

  // How many times its direction `ray` goes before it meets the box.
  std::optional<float> Distance(const Ray& ray) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Bounds box_;
  std::string layer_;
};

// The node of the nearest collider along `ray`, of one layer or of all. False when there is none.
Ref<Node> Raycast(const Ray& ray, std::optional<std::string_view> layer = std::nullopt);

}  // namespace kestrune
