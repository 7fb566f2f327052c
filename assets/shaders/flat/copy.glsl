// The picture as it is, pixel for pixel, to copy it into a window of its size: looked up by the pixel, so that no
// rounding of the texture's coordinates can blend in a neighbour. Drawn without blending.

vec4 Colour() { return texelFetch(u_picture, ivec2(gl_FragCoord.xy), 0); }
