// What every surface shader can use.

in vec3 v_position;  // In the world.
in vec3 v_normal;
in vec4 v_colour;
in vec4 v_detail;  // uv, gloss and glow.
in vec3 v_in_shadow_map;

uniform vec3 u_eye;
uniform float u_time;
uniform vec3 u_to_sun;
uniform vec3 u_key;
uniform vec3 u_sky;
uniform vec3 u_ground;
uniform vec3 u_shadow;  // Strength, the size of a texel, and how far a point is lifted off its surface.
uniform highp sampler2DShadow u_shadow_map;

uniform vec4 _Color;  // = 1 1 1 1
uniform float _Alpha;  // = 1

// How much of the key light arrives here.
float Sunlight() {
#if SHADOW_TAPS == 0
  return 1.0;
#else
  vec3 p = v_in_shadow_map;
#if SHADOW_TAPS == 1
  float lit = texture(u_shadow_map, p);
#else
  vec3 a = vec3(1.1, 0.4, 0.0) * u_shadow.y, b = vec3(-0.4, 1.1, 0.0) * u_shadow.y;
  float lit = 0.25 * (texture(u_shadow_map, p + a) + texture(u_shadow_map, p - a) +
                      texture(u_shadow_map, p + b) + texture(u_shadow_map, p - b));
#endif
  vec3 off_centre = abs(p - 0.5);
  float mapped = step(max(off_centre.x, max(off_centre.y, off_centre.z)), 0.5);
  return 1.0 - (1.0 - lit) * u_shadow.x * mapped;
#endif
}

// From 0 where the surface faces the eye to 1 where it turns away.
float Rim(vec3 normal) { return 1.0 - max(dot(normal, normalize(u_eye - v_position)), 0.0); }

// `paint` in the scene's light.
vec3 Lit(vec3 paint, float gloss) {
  vec3 normal = normalize(v_normal);
  vec3 key = u_key * Sunlight();
  float facing = clamp(dot(normal, u_to_sun) * 1.1 + 0.1, 0.0, 1.0);
  vec3 fill = mix(u_ground, u_sky, normal.y * 0.5 + 0.5);

  float shine = max(dot(normal, normalize(u_to_sun + normalize(u_eye - v_position))), 0.0);
  shine *= shine;
  shine *= shine;
  shine *= shine;
  shine *= shine;
  float rim = Rim(normal);
  return paint * (fill + key * facing) + key * (gloss * shine * shine) + u_sky * (rim * rim * rim * (0.12 + 0.3 * gloss));
}

// `colour` under a coat of ice.
vec3 Frozen(vec3 colour) {
  return vec3(0.35, 0.62, 0.85) + 0.45 * dot(colour, vec3(0.3, 0.5, 0.2)) + 0.4 * Rim(normalize(v_normal));
}

// The light on a surface that has no highlights, for a fraction of the cost of Lit.
vec3 MattLight(float sunlight) {
  float facing = clamp(dot(v_normal, u_to_sun) * 1.1 + 0.1, 0.0, 1.0);
  return mix(u_ground, u_sky, v_normal.y * 0.5 + 0.5) + u_key * (facing * sunlight);
}

vec4 Colour();

out vec4 result;

void main() {
  vec4 colour = Colour();
  float alpha = clamp(colour.a * _Alpha, 0.0, 1.0);
  result = vec4(min(colour.rgb, 1.0) * alpha, ADDITIVE == 1 ? 0.0 : alpha);
}
