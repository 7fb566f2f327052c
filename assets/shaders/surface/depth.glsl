// For the shadow map, which has no colour.

vec4 Colour() { return vec4(1.0); }
