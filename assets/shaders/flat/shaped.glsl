// A picture with rounded corners, a radial fill or less colour.

vec4 Colour() {
  vec2 point = v_place.xy;
  float radius = min(v_shape.x, min(v_place.z, v_place.w));
  vec2 corner = max(abs(point) - v_place.zw + radius, 0.0);
  float shown = radius > 0.0 ? clamp((radius - length(corner)) / v_shape.w + 0.5, 0.0, 1.0) : 1.0;

  float fill = abs(v_shape.y);
  float turns = fract(atan(point.x * sign(v_shape.y), point.y) / 6.2831853);
  if (fill < 1.0) shown *= clamp((fill - turns) * 6.2831853 * length(point) / v_shape.w + 0.5, 0.0, 1.0);

  vec4 colour = Picture();
  return vec4(mix(vec3(dot(colour.rgb, vec3(0.3, 0.59, 0.11))), colour.rgb, v_shape.z), colour.a) * shown;
}
