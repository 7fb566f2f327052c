// Water that streams away from the middle of the world and down, and thins into mist.

vec4 Colour() {
  vec2 far = abs(v_position.xz);
  float across = (far.x > far.y ? v_position.z : v_position.x) * 7.0;
  float along = max(far.x, far.y) - v_position.y * 0.6;
  float streak = fract(along * 0.8 - u_time * 0.7 + floor(across) * 0.382);
  float foam = step(length(vec2(fract(across) - 0.5, max(abs(streak - 0.5) - 0.14, 0.0) * 7.0)), 0.3);
  float fallen = smoothstep(1.0, -2.9, v_position.y);
  vec3 water = mix(vec3(0.25, 0.76, 0.98), vec3(0.9, 0.98, 1.0), max(0.75 * foam, 0.12 + fallen));
  return vec4(water * (u_sky + u_key), 1.0 - fallen * fallen);
}
