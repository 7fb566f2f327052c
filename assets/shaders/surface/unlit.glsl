// The paint as it is, whatever the light.

vec4 Colour() { return v_colour * _Color; }
