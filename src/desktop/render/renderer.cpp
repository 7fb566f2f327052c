#include "desktop/render/renderer.h"

#include <ctime>
#include <span>

#include "desktop/render/flat_pass.h"
#include "desktop/render/mesh_pass.h"
#include "desktop/render/render_target.h"
#include "desktop/render/shown_frame.h"

namespace kestrune {
namespace {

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
  Passes(const std::filesystem::path& assets, Window window)
      : window_(window),
        shaders_(assets / "shaders"),
        flats_(assets / "art", std::bind_front(&Passes::PaintStill, this)) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // Everything is premultiplied; light simply has no alpha.
  }

  // All of `frame` into `framebuffer`.
  void Draw(const Frame& frame, GLuint framebuffer, glm::ivec2 pixels) {
    stats = {};
    shown_.Forget();  // The world's picture is this frame's now.
    Prepare(frame, pixels);
    Compose(frame, framebuffer, pixels, true, {});
  }

  // Into the window, only where it would look different from what it shows. Returns whether it drew anything.
  bool Present(Frame frame, glm::ivec2 pixels) {
    stats = {};
    const auto timeless = [&] { return Timeless(frame.world); };
    ShownFrame::Changes changes;
    {
      const PreparingTime preparing(stats.preparing_seconds);
      changes = shown_.Compare(frame, pixels, timeless);
    }
    if (changes.none()) return false;
    changed_areas.clear();
    std::vector<PlacedFlat> placed = Prepare(frame, pixels);
    if (!changes.whole) {
      // Now that it is known where the pictures fall, those that moved within their pixels are left out.
      const PreparingTime preparing(stats.preparing_seconds);
      changes = shown_.Compare(frame, pixels, timeless, placed);
      if (changes.none()) {
        interface_.Clear();
        shown_.Keep(std::move(frame), std::move(placed), pixels);
        return false;
      }
    }
    if (changes.world) {
      // While the world moves, every frame is drawn whole, straight into the window.
      Compose(frame, 0, pixels, true, {});
      screen_kept_ = false;
    } else {
      // The picture is kept, to be drawn again in part, and copied to the window: only where it changed, if the
      // window keeps the rest or shows only that part, or else whole. The window's own is not drawn into in part, as
      // the driver may blend into it in another way than into a picture of our own, by a shade, so that a frame drawn
      // in part would not look as it would drawn whole.
      const RenderTarget& screen = RenderTarget::Ensure(screen_, pixels, 0, true);
      const bool in_part = screen_kept_ && !changes.whole;
      std::vector<Rect> areas;
      if (in_part) areas = shown_.Areas(changes, placed);
      Compose(frame, screen.framebuffer(), pixels, changes.whole, areas);
      if (in_part && window_ != Window::kLosesPicture) {
        CopyToWindow(screen, areas, pixels);
        changed_areas = std::move(areas);
      } else {
        screen.CopyTo(0, pixels);
        stats.copied_pixels = pixels.x * pixels.y;
      }
      screen_kept_ = true;
    }
    const PreparingTime preparing(stats.preparing_seconds);
    shown_.Keep(std::move(frame), std::move(placed), pixels);
    return true;
  }

  void Forget() { shown_.Forget(); }

  RenderStats stats;
  std::vector<Rect> changed_areas;  // Of the last frame drawn.

 private:
  // Whether no shader of the world's changes its picture as time goes by.
  bool Timeless(const WorldView& world) {
    return std::ranges::none_of(world.meshes, [this](const MeshDraw& draw) {
      return shaders_.Reads("surface", draw.material->shader(), "u_time");
    });
  }

  std::vector<PlacedFlat> Prepare(const Frame& frame, glm::ivec2 pixels) {
    const PreparingTime preparing(stats.preparing_seconds);
    flats_.BeginFrame();
    return flats_.AddInterface(interface_, frame, pixels);
  }

  // The world, drawn again or as it was last drawn, and the interface over it, inside `areas` if any are given.
  void Compose(const Frame& frame, GLuint framebuffer, glm::ivec2 pixels, bool draw_world,
               std::span<const Rect> areas) {
    const RenderTarget* world = frame.world.camera ? (draw_world ? &DrawWorld(frame, pixels) : world_shown_) : nullptr;
    world_shown_ = world;
    const Rect whole{Vec2(0), Vec2(pixels)};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, pixels.x, pixels.y);
    for (const Rect& area : areas.empty() ? std::span(&whole, 1) : areas) {
      stats.drawn_pixels += static_cast<int>(area.size().x * area.size().y);
      // Where the interface's first picture covers all, whatever lies below it would not show.
      if (interface_.HidesBelow(area, pixels)) continue;
      stats.underlaid_pixels += static_cast<int>(area.size().x * area.size().y);
      if (!areas.empty()) {
        const glm::ivec2 corner(area.min), size(area.size());
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x, corner.y, size.x, size.y);
      }
      if (world) {
        world->CopyTo(framebuffer, pixels);
      } else {
        glClearColor(frame.background.r, frame.background.g, frame.background.b, frame.background.a);
        glClear(GL_COLOR_BUFFER_BIT);
      }
      glDisable(GL_SCISSOR_TEST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_DEPTH_TEST);
    interface_.Draw(shaders_, stats, areas, pixels);
  }

  // Into the window, in one draw call, as a copy each would wake all the software renderer's threads.
  void CopyToWindow(const RenderTarget& screen, std::span<const Rect> areas, glm::ivec2 pixels) {
    std::vector<Vec2> corners;
    for (const Rect& area : areas) {
      for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)})
        corners.push_back(glm::mix(area.min, area.max, corner) / Vec2(pixels) * 2.f - 1.f);
      stats.copied_pixels += static_cast<int>(area.size().x * area.size().y);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, pixels.x, pixels.y);
    glDisable(GL_BLEND);
    glBindVertexArray(copy_layout_);
    glBindBuffer(GL_ARRAY_BUFFER, copy_corners_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(corners) * sizeof(Vec2), corners.data(), GL_STREAM_DRAW);
    gl::Attribute(0, 2, sizeof(Vec2), 0);
    shaders_.Get("flat", "copy").Use();
    glBindTexture(GL_TEXTURE_2D, screen.texture());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    stats.Count(static_cast<int>(corners.size()));
  }

  const RenderTarget& DrawWorld(const Frame& frame, glm::ivec2 pixels) {
    const Quality& quality = kQualityLevels.at(frame.quality_level);
    const Mat4 view_projection = ViewProjection(*frame.world.camera, Aspect(pixels));
    {
      const PreparingTime preparing(stats.preparing_seconds);
      flats_.AddWorld(in_world_, frame.world, view_projection);
    }

    const glm::ivec2 size = glm::max(glm::ivec2(Vec2(pixels) * quality.scale), 1);
    const RenderTarget& target = RenderTarget::Ensure(world_, size, quality.samples);
    meshes_.Draw(frame.world, quality, view_projection, {target.framebuffer(), size, frame.background});
    in_world_.Draw(shaders_, stats);
    if (quality.samples == 0) return target;
    target.CopyTo(RenderTarget::Ensure(resolved_, size).framebuffer(), size);
    return *resolved_;
  }

  Bitmap PaintStill(const WorldView& world, glm::ivec2 pixels) {
    const Quality& best = kQualityLevels.back();
    const RenderTarget sampled(pixels, best.samples), resolved(pixels, 0);
    meshes_.Draw(world, best, ViewProjection(world.camera.value(), Aspect(pixels)),
                 {sampled.framebuffer(), pixels, kTransparent});
    sampled.CopyTo(resolved.framebuffer(), pixels);
    return resolved.Read();
  }

  Window window_;
  ShaderLibrary shaders_;
  MeshPass meshes_{shaders_, stats};
  FlatPass flats_;
  FlatBatch interface_, in_world_;
  std::optional<RenderTarget> world_, resolved_;
  const RenderTarget* world_shown_ = nullptr;  // One of those two, or none.
  ShownFrame shown_;
  // What the window shows, when the world stands still.
  std::optional<RenderTarget> screen_;
  bool screen_kept_ = false;
  gl::VertexArray copy_layout_;
  gl::Buffer copy_corners_;
};

Renderer::Renderer(const std::filesystem::path& assets, Window window)
    : passes_(std::make_unique<Passes>(assets, window)) {}

Renderer::~Renderer() = default;

bool Renderer::Draw(Frame frame, glm::ivec2 pixels) { return passes_->Present(std::move(frame), pixels); }

std::span<const Rect> Renderer::changed_areas() const { return passes_->changed_areas; }

void Renderer::Forget() { passes_->Forget(); }

Bitmap Renderer::Capture(const Frame& frame, glm::ivec2 pixels) {
  const RenderTarget target(pixels, 0);
  passes_->Draw(frame, target.framebuffer(), pixels);
  return target.Read();
}

const RenderStats& Renderer::stats() const { return passes_->stats; }

}  // namespace kestrune
