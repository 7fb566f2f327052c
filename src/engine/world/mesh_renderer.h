// Draws a mesh where its node is. A jointed mesh is modelled in that node's space, in the pose in which its joints
// stand when they are set, and then follows them.
#pragma once

#include <memory>
#include <vector>

#include "engine/material.h"
#include "engine/mesh.h"
#include "engine/node.h"

namespace kestrune {

class MeshRenderer final : public Behaviour {
 public:
  explicit MeshRenderer(std::shared_ptr<const Mesh> mesh,
                        std::shared_ptr<Material> material = std::make_shared<Material>())
      : mesh_(std::move(mesh)), material_(std::move(material)) {}

  Material& material() const { return *material_; }
  // Only opaque materials ever do.
  void SetCastsShadow(bool casts) { casts_shadow_ = casts; }
  void SetJoints(const std::vector<Ref<Node>>& joints);

  // Round the mesh at rest.
  Bounds WorldBounds() const { return mesh_->bounds().Transformed(node().WorldMatrix()); }

  void Draw(DrawContext& context) override;

 private:
  struct Joint {
    Ref<Node> node;
    Mat4 from_mesh;
  };

  std::shared_ptr<const Mesh> mesh_;
  std::shared_ptr<Material> material_;
  std::vector<Joint> joints_;
  bool casts_shadow_ = true;
};

}  // namespace kestrune
