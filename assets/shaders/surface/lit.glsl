// Painted toy plastic, which can shine by itself and freeze over.

uniform vec4 _EmissionColor;  // = 0 0 0 0
uniform float _IceFactor;  // = 0

vec4 Colour() {
  vec4 paint = v_colour * _Color;
  vec3 colour = mix(Lit(paint.rgb, v_detail.z), paint.rgb, v_detail.w);
  colour += _EmissionColor.rgb / (1.0 + _EmissionColor.rgb);
#if ICED
  colour = mix(colour, Frozen(colour), _IceFactor);
#endif
  return vec4(colour, paint.a);
}
