// Water with a drifting net of ripples, as strong as the paint's alpha. It turns to dusk as the sun goes out.

// Like a sine of period 1, from -1 to 1, at a fraction of the cost.
vec2 Swell(vec2 x) {
  vec2 saw = fract(x) * 2.0 - 1.0;
  return 4.0 * saw * (1.0 - abs(saw));
}

vec4 Colour() {
  vec2 p = v_position.xz * 0.3;
  p += 0.13 * Swell(p.yx * vec2(0.83, 0.67) + u_time * 0.06);
  vec2 waves = Swell(vec2(p.x + p.y * 0.45, p.y - p.x * 0.3) + u_time * vec2(0.03, -0.02));
  float height = waves.x + waves.y + 0.55 * Swell(vec2(p.x * 1.7 - p.y * 1.3)).x;
  float ripple = clamp(1.3 - abs(height) * 7.0, 0.0, 1.0) * (0.055 + 0.045 * waves.x) + 0.012 * height;
  vec3 light = u_sky + u_key;
  return vec4((v_colour.rgb + ripple * v_colour.a) * light * light * 0.94, 1.0);
}
