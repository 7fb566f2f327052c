// A home, which ice can creep up and fire can char.

uniform float _IceFactor;  // = 1
uniform float _Cutoff;  // = 0
uniform float _Floor;  // = 0

const float kTallest = 2.4;

// Blotches from -1 to 1.
float Mottle(vec3 p) {
  vec3 waves = sin(p + 1.4 * sin(p.yzx * 1.3));
  return (waves.x + waves.y + waves.z) / 3.0;
}

vec3 Frozen(vec3 colour, float height) {
  float depth = (1.0 - _IceFactor) * (kTallest + 0.3) - 0.15 - height + 0.15 * Mottle(v_position * 11.0);
  vec3 ice = mix(vec3(0.16, 0.5, 0.88), vec3(0.78, 0.97, 1.0), dot(colour, vec3(0.35, 0.5, 0.2)));
  float snow = smoothstep(0.65, 0.85, v_normal.y);
  float glint = smoothstep(0.9, 0.96, sin(dot(v_position, vec3(5.0, 8.0, 5.0)) - u_time));
  float edge = 1.0 - smoothstep(0.04, 0.14, depth);
  return mix(colour, mix(ice, vec3(0.95, 1.0, 1.0), max(edge, 0.6 * max(snow, glint))), smoothstep(0.0, 0.02, depth));
}

vec3 Charred(vec3 colour) {
  float mottle = Mottle(v_position * 8.0);
  float depth = _Cutoff * 3.4 - 1.0 - mottle;
  vec3 soot = vec3(0.1, 0.07, 0.1) + 0.22 * colour;
  float crack = smoothstep(0.35, 0.7, mottle) * (0.7 + 0.3 * sin(u_time * 4.0 + v_position.y * 9.0));
  float heat = max(crack, 1.0 - smoothstep(0.0, 0.18, depth));
  vec3 ember = vec3(1.2, 0.6 * heat, 0.08) * heat;
  return mix(colour, soot + ember, smoothstep(0.0, 0.04, depth));
}

vec4 Colour() {
  vec3 colour = mix(Lit(v_colour.rgb, v_detail.z), v_colour.rgb, v_detail.w);
#if ICED
  colour = Frozen(colour, v_position.y - _Floor);
#endif
#if CHARRED
  colour = Charred(colour);
#endif
  return vec4(colour, 1.0);
}
