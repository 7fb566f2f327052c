// The far distance, which darkens with the sun just as the sea does.

vec4 Colour() {
  vec3 light = u_sky + u_key;
  return vec4(v_colour.rgb * light * light * 0.94, 1.0);
}
