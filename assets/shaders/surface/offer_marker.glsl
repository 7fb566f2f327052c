// A beating ring of white and gold with a dark edge, so that it shows on a tile of any colour, sending out ripples.

vec4 Colour() {
  float radius = length(v_detail.xy);
  float edge = fwidth(radius);
  float beat = fract(u_time * 1.2);
  float middle = 0.57 + 0.045 * sin(beat * 6.2832);
  float off = abs(radius - middle);

  float dash = smoothstep(-0.2, 0.2, sin(atan(v_detail.y, v_detail.x) * 6.0 + u_time * 7.0));
  vec3 ring = mix(vec3(1.0, 0.84, 0.0), vec3(1.0), dash);
  ring = mix(ring, vec3(0.16, 0.09, 0.36), smoothstep(0.075, 0.075 + edge, off));
  float on_ring = 1.0 - smoothstep(0.12, 0.12 + edge, off);

  float ripple = (1.0 - smoothstep(0.03, 0.03 + edge, abs(radius - mix(0.66, 0.93, beat)))) * (1.0 - beat * beat);
  vec4 rest = radius < middle ? vec4(_Color.rgb, 0.7) : vec4(1.0, 1.0, 1.0, ripple);
  return mix(rest, vec4(ring, 1.0), on_ring);
}
