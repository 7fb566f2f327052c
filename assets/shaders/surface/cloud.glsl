// Puffs that are white on top and lilac beneath, and melt away at their edges.

vec4 Colour() {
  vec3 paint = mix(vec3(0.7, 0.76, 0.95), vec3(0.96), smoothstep(-0.1, 0.95, v_normal.y));
  return vec4(paint * (u_sky + u_key), 1.0 - smoothstep(0.42, 0.62, Rim(normalize(v_normal))));
}
