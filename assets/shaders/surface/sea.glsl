// Water with a drifting net of ripples, as strong as the paint's alpha. It turns to dusk as the sun goes out.

// Like a sine of period 1, from -1 to 1, at a fraction of the cost.
vec2 Swell(vec2 x) {
  vec2 saw = fract(x) * 2.0 - 1.0;
  return 4.0 * saw * (1.0 - abs(saw));
}

vec4 Colour() {
  vec2 p = v_position.xz;
  p += 0.42 * Swell(p.yx * vec2(0.23, 0.19) + u_time * 0.05);
  vec2 waves = Swell(vec2(p.x * 0.37 + p.y * 0.16, p.y * 0.43 - p.x * 0.11) + u_time * vec2(0.04, -0.03));
  float height = waves.x + waves.y;
  float ripple = 0.045 * clamp(height * 9.0 - 2.0, 0.0, 1.0) + 0.11 * clamp(height * 12.0 - 20.0, 0.0, 1.0);
  vec3 light = u_sky + u_key;
  return vec4((v_colour.rgb + ripple * v_colour.a) * light * light * 0.94, 1.0);
}
