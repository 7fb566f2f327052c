// A rectangle of its tint alone, for an image without a picture: the same as a plain picture of white, without looking
// it up, which is much of the cost of a rectangle that covers the screen.

vec4 Colour() { return v_tint; }
