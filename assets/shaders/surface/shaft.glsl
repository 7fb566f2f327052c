// A column of streaming light: clear in the middle, so that what stands in it shows, and coloured at its sides.

vec4 Colour() {
  vec2 around = normalize(v_normal.xz);
  float side = 1.0 - max(dot(around, normalize(u_eye.xz - v_position.xz)), 0.0);
  float angle = atan(around.y, around.x);
  float streak = sin(angle * 13.0) * sin(angle * 5.0 + v_position.y * 1.6 - u_time * 9.0);
  streak = smoothstep(0.35, 0.8, streak);
  vec3 colour = mix(_Color.rgb, vec3(1.0), max(streak, 0.4 - side));
  return vec4(colour, min(v_colour.a * 1.4, 1.0) * (0.36 + 0.7 * side + 0.4 * streak));
}
