// Clear ice: each facet has its own shade, and slanting glints lie across them.

vec4 Colour() {
  vec3 normal = normalize(v_normal);
  float rim = Rim(normal);
  float glint = smoothstep(0.86, 0.92, sin(dot(v_position, vec3(4.0, 9.0, 4.0)) + normal.x * 5.0 - u_time));
  float light = max(dot(normal, u_to_sun), 0.0);
  vec3 colour = mix(_Color.rgb * vec3(0.3, 0.9, 1.0), vec3(0.92, 1.0, 1.0), max(light * light * 0.5, glint));
  return vec4(colour, 0.2 + 0.9 * rim * rim + 0.25 * glint);
}
