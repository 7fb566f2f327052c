// A soap bubble: nearly clear where it faces the eye, with a strong rim, a highlight and a band that climbs it.

vec4 Colour() {
  vec3 normal = normalize(v_normal);
  float rim = Rim(normal);
  vec3 to_eye = normalize(u_eye - v_position);
  vec3 to_lamp = normalize(to_eye + vec3(0.0, 0.9, 0.0) - 0.8 * cross(to_eye, vec3(0.0, 1.0, 0.0)));
  float highlight = smoothstep(0.965, 0.98, dot(normal, to_lamp));
  float band = 0.4 * smoothstep(0.9, 1.0, sin(normal.y * 3.0 - u_time * 2.5));
  float white = max(max(highlight, band), smoothstep(0.68, 0.8, rim));
  return vec4(mix(_Color.rgb, vec3(0.92, 1.0, 1.0), white), 0.06 + 2.6 * rim * rim + 0.7 * highlight + 0.4 * band);
}
