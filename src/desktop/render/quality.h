// What each quality level spends on the world. The interface is always drawn at full size.
#pragma once

#include <array>

namespace kestrune {

struct Quality {
  float scale;      // Of the picture, against the window.
  int shadow_side;  // Of the shadow map; 0 for no shadows.
  int shadow_taps;  // 1, or 4 for soft edges.
  int samples;      // For smooth edges.
  // Triangles handed to the driver at a time, or 0 to hand it the frame whole. The software renderer prepares
  // triangles on the calling thread and fills them in on its own threads; handing them over in parts lets it fill in
  // one part while the next is prepared. That pays where the preparing is the slower, without smoothed edges; with
  // them, filling in is the slower, and each part costs its threads more.
  int hand_over;
};

inline constexpr std::array<Quality, 6> kQualityLevels{{
    {0.5f, 0, 0, 0, 5000},
    {0.75f, 512, 1, 0, 5000},
    {1, 1024, 1, 0, 5000},
    {1, 1024, 4, 0, 5000},
    {1, 768, 1, 4, 0},
    {1, 1024, 4, 2, 0},
}};

struct RenderStats {
  int draw_calls = 0;
  int triangles = 0;
  int drawn_pixels = 0;  // Of the window: all of them, those that changed, or none for a frame that looks as the last.
  // Copied into the window from the renderer's own picture of it, when the world stands still.
  int copied_pixels = 0;
  // Of those drawn, the ones where the world or the background was laid under the interface.
  int underlaid_pixels = 0;
  // The processor time spent in turning the pictures and texts of the frame into batches, painting what is new: the
  // renderer's own work, apart from the drawing that it asks of the graphics driver.
  double preparing_seconds = 0;

  void Count(int indices) {
    ++draw_calls;
    triangles += indices / 3;
  }
};

}  // namespace kestrune
