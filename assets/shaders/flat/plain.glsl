// A tinted picture.

vec4 Colour() { return Picture(); }
