// A character: lit plastic that darkens towards its edges, so that it stands out on a tile of its own colour.

uniform float _IceFactor;  // = 0

vec4 Colour() {
  vec3 paint = v_colour.rgb * _Color.rgb;
  float rim = Rim(normalize(v_normal));
  vec3 colour = mix(Lit(paint, v_detail.z), paint * vec3(0.3, 0.22, 0.36), 0.85 * smoothstep(0.45, 0.85, rim));
  colour = mix(colour, paint, v_detail.w);
#if ICED
  colour = mix(colour, Frozen(colour), _IceFactor);
#endif
  return vec4(colour, 1.0);
}
