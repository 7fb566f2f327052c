#include "desktop/render/renderer.h"

#include <ctime>

#include "desktop/render/flat_pass.h"
#include "desktop/render/mesh_pass.h"
#include "desktop/render/render_target.h"

namespace kestrune {
namespace {

void BindAndClear(GLuint framebuffer, glm::ivec2 size, Rgba colour) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  glClearColor(colour.r, colour.g, colour.b, colour.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

float Aspect(Vec2 size) { return size.x / size.y; }

// Adds the processor time of this thread from its making to its end to `total`, in seconds.
class PreparingTime {
 public:
  explicit PreparingTime(double& total) : total_(total), start_(Now()) {}
  ~PreparingTime() { total_ += Now() - start_; }
  PreparingTime(const PreparingTime&) = delete;
  PreparingTime& operator=(const PreparingTime&) = delete;

 private:
  static double Now() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  }

  double& total_;
  double start_;
};

}  // namespace

class Renderer::Passes {
 public:
  explicit Passes(const std::filesystem::path& assets)
      : shaders_(assets / "shaders"), flats_(assets / "art", std::bind_front(&Passes::PaintStill, this)) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // Everything is premultiplied; light simply has no alpha.
  }

  void Draw(const Frame& frame, GLuint framebuffer, glm::ivec2 pixels) {
    stats = {};
    {
      const PreparingTime preparing(stats.preparing_seconds);
      flats_.BeginFrame();
      flats_.AddInterface(interface_, frame, pixels);
    }
    if (frame.world.camera) {
      DrawWorld(frame, pixels).CopyTo(framebuffer, pixels);
      glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
      glViewport(0, 0, pixels.x, pixels.y);
    } else {
      BindAndClear(framebuffer, pixels, frame.background);
    }
    glDisable(GL_DEPTH_TEST);
    interface_.Draw(shaders_, stats);
  }

  RenderStats stats;

 private:
  const RenderTarget& DrawWorld(const Frame& frame, glm::ivec2 pixels) {
    const Quality& quality = kQualityLevels.at(frame.quality_level);
    const Mat4 view_projection = ViewProjection(*frame.world.camera, Aspect(pixels));
    {
      const PreparingTime preparing(stats.preparing_seconds);
      flats_.AddWorld(in_world_, frame.world, view_projection);
    }

    const glm::ivec2 size = glm::max(glm::ivec2(Vec2(pixels) * quality.scale), 1);
    const RenderTarget& target = RenderTarget::Ensure(world_, size, quality.samples);
    meshes_.DrawShadows(frame.world, quality);
    BindAndClear(target.framebuffer(), size, frame.background);
    meshes_.Draw(frame.world, view_projection);
    in_world_.Draw(shaders_, stats);
    if (quality.samples == 0) return target;
    target.CopyTo(RenderTarget::Ensure(resolved_, size).framebuffer(), size);
    return *resolved_;
  }

  Bitmap PaintStill(const WorldView& world, glm::ivec2 pixels) {
    const Quality& best = kQualityLevels.back();
    const RenderTarget sampled(pixels, best.samples), resolved(pixels, 0);
    meshes_.DrawShadows(world, best);
    BindAndClear(sampled.framebuffer(), pixels, kTransparent);
    meshes_.Draw(world, ViewProjection(world.camera.value(), Aspect(pixels)));
    sampled.CopyTo(resolved.framebuffer(), pixels);
    return resolved.Read();
  }

  ShaderLibrary shaders_;
  MeshPass meshes_{shaders_, stats};
  FlatPass flats_;
  FlatBatch interface_, in_world_;
  std::optional<RenderTarget> world_, resolved_;
};

Renderer::Renderer(const std::filesystem::path& assets) : passes_(std::make_unique<Passes>(assets)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const Frame& frame, glm::ivec2 pixels) { passes_->Draw(frame, 0, pixels); }

Bitmap Renderer::Capture(const Frame& frame, glm::ivec2 pixels) {
  const RenderTarget target(pixels, 0);
  passes_->Draw(frame, target.framebuffer(), pixels);
  return target.Read();
}

const RenderStats& Renderer::stats() const { return passes_->stats; }

}  // namespace kestrune
