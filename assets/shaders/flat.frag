// What every flat shader can use.

in vec2 v_uv;
in vec4 v_tint;
in vec4 v_place;  // From the middle of the picture, and half its size.
in vec4 v_shape;  // The corner radius, the radial fill (negative for anticlockwise), the saturation, a pixel's size.

uniform sampler2D u_picture;

vec4 Picture() { return texture(u_picture, v_uv) * v_tint; }

vec4 Colour();

out vec4 result;

void main() { result = Colour(); }
