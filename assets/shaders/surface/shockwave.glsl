// A ring with a white crest at the edge of a disc, which thins as it spreads.

uniform float _Progress;  // = 0

vec4 Colour() {
  float inward = (0.98 - length(v_detail.xy)) / mix(0.4, 0.05, _Progress);
  float alpha = smoothstep(0.0, 0.08, inward) * (1.0 - smoothstep(0.55, 1.0, inward));
  return vec4(mix(vec3(1.0), _Color.rgb, smoothstep(0.15, 0.35, inward)), alpha);
}
