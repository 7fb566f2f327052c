// The crescent that a blade or a gust leaves along one half of a disc's edge. Its head runs ahead and its tail follows.

uniform float _Progress;  // = 0

vec4 Colour() {
  float along = 0.5 + atan(v_detail.x, v_detail.y) / 3.8;
  float head = min(0.3 + _Progress * 4.0, 1.0), tail = _Progress * _Progress * _Progress;
  float share = clamp((along - tail) / (head - tail), 0.0, 1.0);
  float width = 0.5 * sin(share * share * 3.1416) * (1.0 - _Progress * _Progress);
  float inward = (0.98 - length(v_detail.xy)) / max(width, 0.0001);
  vec3 colour = mix(vec3(1.0), mix(_Color.rgb, vec3(1.0, 1.0, 0.5), 0.6), smoothstep(0.36, 0.44, inward));
  colour = mix(colour, _Color.rgb, max(smoothstep(0.62, 0.7, inward), 1.0 - smoothstep(0.08, 0.13, inward)));
  return vec4(colour, smoothstep(0.0, 0.04, inward) * (1.0 - smoothstep(0.85, 1.0, inward)));
}
