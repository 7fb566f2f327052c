// Paint without highlights, cheap enough for the ground. What glows throbs gently.

vec4 Colour() {
  float facing = clamp(dot(v_normal, u_to_sun) * 1.1 + 0.1, 0.0, 1.0);
  vec3 light = mix(u_ground, u_sky, v_normal.y * 0.5 + 0.5) + u_key * (facing * Sunlight());
  float throb = 0.92 + 0.6 * abs(fract(u_time * 0.5) - 0.5);
  return vec4(v_colour.rgb * mix(light, vec3(throb), v_detail.w), 1.0);
}
