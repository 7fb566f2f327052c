// Matt paint that takes no shadows, for scenery on which they would not be worth looking up.

vec4 Colour() { return vec4(v_colour.rgb * mix(MattLight(1.0), vec3(1.0), v_detail.w), 1.0); }
