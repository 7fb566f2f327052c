// Draws the meshes of a world: first into the shadow map, then the solid ones from the front to the back, then those
// that can be seen through from the back to the front. The shadows of what stands still are drawn once and kept. A
// mesh that lies wholly outside the camera's view, or outside the sun's box for its shadow, is not drawn at all.
// Where the triangles are handed to the driver in parts, the solids that take no shadows and touch no other solid,
// such as the sea, go before the shadows of what moves, so that the driver's threads fill them in meanwhile.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "desktop/render/quality.h"
#include "desktop/render/shader.h"
#include "engine/frame.h"

namespace kestrune {

// From the world to clip space.
Mat4 ViewProjection(const CameraView& camera, float aspect);

class MeshPass {
 public:
  // What the meshes are drawn into. It is cleared to `background` first.
  struct Target {
    GLuint framebuffer;
    glm::ivec2 size;
    Rgba background;
  };

  MeshPass(ShaderLibrary& shaders, RenderStats& stats) : shaders_(shaders), stats_(stats) {}

  // The shadows, and the meshes into `target`, which is left bound.
  void Draw(const WorldView& world, const Quality& quality, const Mat4& view_projection, const Target& target);

 private:
  struct GpuMesh {
    gl::VertexArray layout;
    gl::Buffer vertices, indices;
    Bounds bounds;
    // Round the vertices that follow each joint, by joint, for a mesh that is drawn with more than one.
    std::vector<std::pair<std::uint32_t, Bounds>> parts;
  };
  struct ShadowMap {
    explicit ShadowMap(int side);
    int side;
    gl::Texture depth;
    gl::Framebuffer framebuffer;
  };
  // What casts a shadow, as it stands. The mesh is held so that its address is not taken by another.
  struct Caster {
    std::shared_ptr<const Mesh> mesh;
    std::vector<Mat4> joints;
  };

  // The meshes to draw, in their order, each with whether it may go before the shadows of what moves.
  using Order = std::vector<std::pair<const MeshDraw*, bool>>;

  // For each of `now`, whether `before` has it where it is now.
  static std::vector<bool> Unmoved(const std::vector<Caster>& before, const std::vector<Caster>& now);
  // Makes the map ready for the casters that move, with the shadows of those that stand still in it, and returns
  // those that move.
  std::vector<const MeshDraw*> BeginShadows(const WorldView& world, const Quality& quality);
  void BindShadows(const ShadowMap& map, bool clear);
  void DrawShadows(const std::vector<const MeshDraw*>& moving);
  void DrawShadow(const MeshDraw& draw);
  Order Arrange(const WorldView& world, const Mat4& view_projection, bool shadows_between);
  // The meshes of `order` that are `early`, or all of them.
  void DrawInOrder(const Order& order, std::optional<bool> early, const WorldView& world,
                   const Mat4& view_projection);

  const GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
  // Whether some of `draw` may fall inside the clip space of `to_clip`.
  bool InSight(const MeshDraw& draw, const Mat4& to_clip);
  // Round all of `draw` in the world, or none for a jointed mesh with vertices that follow a joint it is not given.
  std::optional<Bounds> WorldBounds(const MeshDraw& draw);
  Shader& Surface(const std::string& name, const MeshDraw& draw, int shadow_taps);
  Shader& UseSurface(const std::string& name, const MeshDraw& draw, const Mat4& view_projection, int shadow_taps);
  void Shade(const MeshDraw& draw, const WorldView& world, const Mat4& view_projection);
  void Submit(const MeshDraw& draw);

  ShaderLibrary& shaders_;
  RenderStats& stats_;
  std::map<std::weak_ptr<const Mesh>, GpuMesh, std::owner_less<>> meshes_;
  std::optional<ShadowMap> shadow_map_;
  Mat4 sun_view_{1};
  // The shadows of the casters that stood still, and those casters, as seen from `still_sun_view_`.
  std::optional<ShadowMap> still_shadows_;
  std::vector<Caster> still_casters_;
  Mat4 still_sun_view_{1};
  std::vector<Caster> last_casters_;
  int shadow_taps_ = 0;
  int hand_over_ = 0;  // Of the quality level.
};

}  // namespace kestrune
