layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
layout(location = 3) in vec4 place;
layout(location = 4) in vec4 shape;

out vec2 v_uv;
out vec4 v_tint;
out vec4 v_place;
out vec4 v_shape;

void main() {
  v_uv = uv;
  v_tint = tint;
  v_place = place;
  v_shape = shape;
  gl_Position = position;
}
