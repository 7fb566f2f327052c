// Painted toy plastic, which can shine by itself and freeze over.

uniform vec4 _EmissionColor;  // = 0 0 0 0
uniform float _IceFactor;  // = 0

vec4 Colour() {
  vec4 paint = v_colour * _Color;
  vec3 colour = mix(Lit(paint.rgb, v_detail.z), paint.rgb, v_detail.w);
  colour += _EmissionColor.rgb / (1.0 + _EmissionColor.rgb);
#if ICED
  vec3 ice = vec3(0.35, 0.62, 0.85) + 0.45 * dot(colour, vec3(0.3, 0.5, 0.2)) + 0.4 * Rim(normalize(v_normal));
  colour = mix(colour, ice, _IceFactor);
#endif
  return vec4(colour, paint.a);
}
