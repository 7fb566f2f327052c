// A jagged star on a disc, white-hot inside, which burns out from its middle.

uniform float _Progress;  // = 0

vec4 Colour() {
  float spike = (atan(v_detail.y, v_detail.x) / 6.2832 + 0.5) * 11.0;
  float point = 1.0 - abs(fract(spike) * 2.0 - 1.0);
  float tip = 0.7 + 0.28 * fract(floor(spike) * 0.618);
  float reach = length(v_detail.xy) * mix(1.0 / 0.42, 1.0 / tip, point);
  float edge = fwidth(reach);
  vec3 colour = mix(vec3(1.0), vec3(1.0, 0.92, 0.45), smoothstep(0.55 - edge, 0.55, reach));
  colour = mix(colour, _Color.rgb, smoothstep(0.78 - edge, 0.78, reach));
  float hole = _Progress * 1.5 - 0.5;
  return vec4(colour, (1.0 - smoothstep(1.0 - edge, 1.0, reach)) * smoothstep(hole - edge, hole, reach));
}
