#include "desktop/render/flat_batch.h"

namespace kestrune {

void FlatBatch::Add(const State& state, const Look& look, const Rect& rect, const Rect& uv) {
  if (calls_.empty() || calls_.back().state != state) calls_.push_back({state});
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 point = glm::mix(rect.min, rect.max, corner);
    corners_.push_back({look.to_clip_space * Vec4(point, 0, 1), glm::mix(uv.min, uv.max, corner), look.tint,
                        Vec4(point - look.whole.centre(), look.whole.size() / 2.f), look.shape});
    ++calls_.back().count;
  }
}

void FlatBatch::Draw(ShaderLibrary& shaders, RenderStats& stats) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(corners_) * sizeof(Corner), corners_.data(), GL_STREAM_DRAW);
  corners_.clear();
  gl::Attribute(0, 4, sizeof(Corner), offsetof(Corner, position));
  gl::Attribute(1, 2, sizeof(Corner), offsetof(Corner, uv));
  gl::Attribute(2, 4, sizeof(Corner), offsetof(Corner, tint));
  gl::Attribute(3, 4, sizeof(Corner), offsetof(Corner, place));
  gl::Attribute(4, 4, sizeof(Corner), offsetof(Corner, shape));
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(false);

  int first = 0;
  for (const auto& [state, count] : std::exchange(calls_, {})) {
    const std::string name = state.material ? state.material->shader() : state.shaped ? "shaped" : "plain";
    shaders.Get("flat", name).Use(state.material.get());
    glBindTexture(GL_TEXTURE_2D, *state.texture);
    if (state.clip) {
      const glm::ivec2 corner(state.clip->min), size(state.clip->size());
      glEnable(GL_SCISSOR_TEST);
      glScissor(corner.x, corner.y, size.x, size.y);
    }
    glDrawArrays(GL_TRIANGLES, std::exchange(first, first + count), count);
    glDisable(GL_SCISSOR_TEST);
    stats.Count(count);
  }
  glDepthMask(true);
}

}  // namespace kestrune
