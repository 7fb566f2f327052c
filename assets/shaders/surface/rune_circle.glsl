// A magic circle on a disc: two rings with beads between them, round a star of two squares.

float ToSquare(vec2 p) { return abs(max(abs(p.x), abs(p.y)) - 0.49); }

vec4 Colour() {
  vec2 p = v_detail.xy;
  float radius = length(p);
  float bead = (fract(atan(p.y, p.x) * 16.0 / 6.2832) - 0.5) * 0.32;
  float to_line = min(abs(radius - 0.92), abs(radius - 0.71));
  to_line = min(to_line, abs(bead) + abs(radius - 0.815) - 0.035);
  to_line = min(to_line, min(ToSquare(p), ToSquare(vec2(p.x + p.y, p.x - p.y) * 0.7071)));
  float line = 1.0 - smoothstep(0.012, 0.014 + fwidth(radius), to_line);
  float ground = (0.35 + 0.55 * radius) * (1.0 - smoothstep(0.96, 0.99, radius));
  return vec4(mix(_Color.rgb, vec3(1.0), line), max(line, ground));
}
