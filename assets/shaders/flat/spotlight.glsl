// The tutorial's dark overlay with one hole in it. The hole lies at _Center (0..1 across the screen, y up); its half
// width and half height are in screen heights, and _ShapeLerp blends it from an ellipse (0) to a rectangle (1) with
// rounded corners, as a card or a button has. A size of -1 leaves no hole, and 5 a hole larger than the screen. The
// darkness is the image's colour. It fades in over a soft edge that lies wholly outside the hole, so that the hole
// shows all of what it is cut for and reads as a pool of light rather than a cut-out.

uniform vec4 _Center;  // = 0.5 0.5 0 0
uniform float _RectWidth;  // = -1
uniform float _RectHeight;  // = -1
uniform float _ShapeLerp;  // = 0
uniform float _AspectRatio;  // = 1.7777778

const float kSoftEdge = 0.03;  // Screen heights.
// The corners' radius: a share of the shorter half side, and at most so much that a hole a little larger than its
// target still shows the target's corners.
const float kRounding = 0.5, kMostRounding = 0.04;

vec4 Colour() {
  // The image covers the screen, so its own place is the place on the screen.
  vec2 offset = (v_place.xy / v_place.zw * 0.5 + 0.5 - _Center.xy) * vec2(_AspectRatio, 1.0);
  vec2 half_size = max(vec2(_RectWidth, _RectHeight), vec2(1e-4));
  float ellipse = (length(offset / half_size) - 1.0) * min(half_size.x, half_size.y);
  float radius = min(kRounding * min(half_size.x, half_size.y), kMostRounding);
  vec2 beyond = abs(offset) - (half_size - radius);
  float box = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
  float outside = mix(ellipse, box, clamp(_ShapeLerp, 0.0, 1.0));
  float dark = _RectWidth <= 0.0 || _RectHeight <= 0.0 ? 1.0 : smoothstep(0.0, kSoftEdge, outside);
  return Picture() * dark;
}
