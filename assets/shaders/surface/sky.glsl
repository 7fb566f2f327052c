// The sky, with two banks of cloud along the horizon. It darkens with the sun just as the sea does.

// How much of a bank with that many billows to the circle covers this point.
float Bank(float turns, float billows, float height) {
  float across = fract(turns * billows) * 2.0 - 1.0;
  float swell = sin(turns * 6.2832 * floor(billows / 7.0)) + 0.6 * sin(turns * 6.2832 * floor(billows / 3.0));
  float top = height * (1.0 + 0.5 * swell) + 260.0 / billows * sqrt(1.0 - 0.9 * across * across);
  return smoothstep(0.0, 0.35, top - 4.0 - v_position.y) * smoothstep(-7.0, top, v_position.y);
}

vec4 Colour() {
  float turns = atan(v_position.x, v_position.z) / 6.2832;
  vec3 colour = mix(v_colour.rgb, vec3(0.93, 0.94, 1.0), 0.7 * Bank(turns + u_time * 0.0003, 64.0, 9.0));
  colour = mix(colour, vec3(1.0), Bank(turns + u_time * 0.0006, 87.0, 4.5));
  vec3 light = u_sky + u_key;
  return vec4(colour * light * light * 0.94, 1.0);
}
