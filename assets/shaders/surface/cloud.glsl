// A puff of cloud on a lying disc: white on top, and lilac towards the bottom of the screen.

vec4 Colour() {
  float reach = length(v_detail.xy);
  float under = 0.5 * reach - 0.5 * dot(v_detail.xy, normalize(dFdy(v_detail.xy)));
  vec3 paint = mix(vec3(0.96, 0.98, 0.99), vec3(0.76, 0.82, 0.97), smoothstep(0.2, 0.95, under));
  return vec4(paint * (u_sky + u_key), 1.0 - smoothstep(0.86, 0.92, reach));
}
