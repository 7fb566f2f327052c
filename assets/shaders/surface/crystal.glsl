// A gem lit from inside, whose facets flash as it turns. An emission colour, however bright, dyes it.

uniform vec4 _EmissionColor;  // = 0 0 0 0

vec4 Colour() {
  vec3 normal = normalize(v_normal);
  vec3 dye = _EmissionColor.rgb / (1.0 + _EmissionColor.rgb);
  float dyed = max(dye.r, max(dye.g, dye.b));
  vec3 body = mix(v_colour.rgb, dye * 1.05 + 0.3 * v_colour.r, min(dyed * 1.2, 1.0));

  vec3 to_eye = normalize(u_eye - v_position);
  float facet = dot(normal, normalize(to_eye + 0.9 * cross(to_eye, vec3(0.0, 1.0, 0.0))));
  float glint = smoothstep(0.8, 1.0, sin(v_position.y * 3.5 + normal.x * 2.0 - u_time * 1.6));
  vec3 colour = body * mix(vec3(0.5, 0.62, 0.95), vec3(1.08), smoothstep(-0.3, 0.7, facet));
  return vec4(mix(colour, vec3(1.0), 0.6 * smoothstep(0.72, 1.0, facet) + 0.3 * glint), 1.0);
}
