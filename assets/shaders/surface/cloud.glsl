// White on top and lilac beneath, from whichever side it is seen.

vec4 Colour() {
  vec3 paint = mix(vec3(0.7, 0.76, 0.97), vec3(1.0), smoothstep(-0.35, 0.85, v_normal.y));
  return vec4(paint * (u_sky + u_key), 1.0);
}
