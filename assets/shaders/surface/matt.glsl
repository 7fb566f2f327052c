// Paint without highlights, cheap enough for the ground. What glows throbs gently.

vec4 Colour() {
  float throb = 0.92 + 0.6 * abs(fract(u_time * 0.5) - 0.5);
  return vec4(v_colour.rgb * mix(MattLight(Sunlight()), vec3(throb), v_detail.w), 1.0);
}
