layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec4 detail;
layout(location = 4) in float joint;

uniform mat4 u_joints[JOINTS];
uniform mat4 u_view_projection;
uniform mat4 u_sun_view;
uniform vec3 u_shadow;

out vec3 v_position;
out vec3 v_normal;
out vec4 v_colour;
out vec4 v_detail;
out vec3 v_in_shadow_map;

void main() {
#if JOINTS > 1
  mat4 model = u_joints[int(joint)];
#else
  mat4 model = u_joints[0];
#endif
  v_position = (model * vec4(position, 1.0)).xyz;
  v_normal = normalize(mat3(model) * normal);
  v_colour = colour;
  v_detail = detail;
  v_in_shadow_map = (u_sun_view * vec4(v_position + v_normal * u_shadow.z, 1.0)).xyz * 0.5 + 0.5;
  gl_Position = u_view_projection * vec4(v_position, 1.0);
}
