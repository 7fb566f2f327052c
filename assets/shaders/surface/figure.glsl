// A character: lit plastic that darkens towards its edges, so that it stands out on a tile of its own colour.

uniform float _IceFactor;  // = 0

vec4 Colour() {
  vec3 paint = v_colour.rgb * _Color.rgb;
  float rim = Rim(normalize(v_normal));
  vec3 colour = mix(Lit(paint, v_detail.z), paint, 0.2);  // Never dull, even with its back to the sun.
  colour = mix(colour,  paint * vec3(0.26, 0.18, 0.32), 0.9 * smoothstep(0.4, 0.75, rim));
  colour = mix(colour, paint, v_detail.w);
#if ICED
  colour = mix(colour, Frozen(colour), _IceFactor);
#endif
  return vec4(colour, 1.0);
}
