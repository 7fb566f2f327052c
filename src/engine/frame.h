// Everything there is to see in one frame, as plain lists: what the engine hands to a renderer. Behaviours add to it
// in their Draw.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/material.h"
#include "engine/math.h"
#include "engine/mesh.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/time.h"

namespace kestrune {

class Node;

// The part of a picture that is shown.
struct Fill {
  enum class Method { kFromLeft, kFromBottom, kClockwise, kAnticlockwise };  // The radial ones start at the top.

  Method method = Method::kFromLeft;
  float amount = 1;

  bool operator==(const Fill&) const = default;
};

struct ImageDraw {
  Sprite sprite;
  bool keep_aspect = false;  // Fits the picture inside the rectangle instead of stretching it.
  Fill fill{};
  float corner_radius = 0;  // Rounds the rectangle; half its side makes a photograph round.
  float saturation = 1;     // 0 is grey.
  bool additive = false;    // Light: it only brightens what is behind it.
  // Keeps to the window's whole pixels at any size, as small pictures do: for a large one that drifts slowly, which
  // then looks different only once it has moved by a whole pixel.
  bool whole_pixels = false;
  // A veil over the screen, under a dialog: while one is shown, ambient time stands still, so that the decoration
  // that it dims stops and is not drawn again, while all else goes on.
  bool stills_ambient = false;
  // For a shader of flat things in place of the plain one.
  std::shared_ptr<const Material> material{};
};

// A picture or a text in the rectangle `rect` of the plane z = 0, moved by `matrix`: to screen units in the
// interface, where depth is dropped, or into the world.
struct FlatDraw {
  std::variant<ImageDraw, std::shared_ptr<const TextBlock>> content;
  Mat4 matrix{1};
  Rect rect;
  Rgba tint{kWhite};
  std::optional<Rect> clip{};  // In screen units.
  int layer = 0;
};

struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const Material> material;
  // From the mesh to the world, for each of its joints; one for a rigid mesh.
  std::vector<Mat4> joints{};
  bool casts_shadow = true;
};

// Squares that face the camera. One without particles only has its picture painted.
struct ParticlesDraw {
  struct Particle {
    Vec3 position{0};
    float size = 1;
    float angle = 0;
    Rgba colour{kWhite};

    bool operator==(const Particle&) const = default;
  };

  Sprite sprite;
  Blend blend = Blend::kAlpha;
  std::vector<Particle> particles;

  bool operator==(const ParticlesDraw&) const = default;
};

struct CameraView {
  Vec3 position{0};
  Quat rotation{kNoRotation};
  float field_of_view = 60;  // Vertical.
  float near = 0.3f;
  float far = 300;

  bool operator==(const CameraView&) const = default;
};

struct Lighting {
  Vec3 direction{0, -1, 0};  // The way the key light shines.
  Rgba key{kBlack};          // Already multiplied by its intensity.
  // The fill light, from above and from below.
  Rgba sky{kWhite};
  Rgba ground{kWhite};
  float shadow_strength = 0;
  // The ball inside which shadows fall.
  Vec3 shadow_centre{0};
  float shadow_radius = 10;

  bool operator==(const Lighting&) const = default;
};

struct WorldView {
  std::optional<CameraView> camera;  // Without one, nothing of the world is drawn.
  Lighting lighting;
  Instant time = 0;  // For shaders that move.
  std::vector<MeshDraw> meshes;
  std::vector<ParticlesDraw> particles{};
  std::vector<FlatDraw> flats{};
};

struct Frame {
  Vec2 screen_size{0};
  int quality_level = 0;
  Rgba background{kBlack};
  WorldView world;
  std::vector<FlatDraw> interface;  // From the back to the front.
  // Pictures and texts of the interface that are not shown yet but will be: painted now, so that the frame that shows
  // them has nothing to paint, and not drawn.
  std::vector<FlatDraw> ahead;
};

// What a node's behaviours draw with. A change made to it holds for the node's later behaviours and for all below it.
struct DrawContext {
  Frame& frame;
  Mat4 matrix{1};  // The node's world matrix.
  float alpha = 1;
  std::optional<Rect> clip{};
  std::optional<int> layer;  // Set below a canvas; flat things anywhere else stand in the world.
  bool ahead = false;        // What is added goes to Frame::ahead, whatever its alpha and clip.

  // Adds a picture or a text to the interface or the world, with this context's matrix, alpha, clip and layer.
  void AddFlat(FlatDraw flat);
  // A context for drawing straight onto the screen, above every canvas.
  DrawContext OverEverything() const { return {.frame = frame, .layer = std::numeric_limits<int>::max()}; }
};

// Draws every enabled behaviour of every shown node, parents before children and siblings in order.
void DrawTree(Node& root, Frame& frame);

}  // namespace kestrune
