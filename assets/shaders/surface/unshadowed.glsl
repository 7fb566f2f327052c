// Matt paint on which no shadow ever falls, so that none has to be looked up.

vec4 Colour() { return vec4(v_colour.rgb * mix(MattLight(1.0), vec3(1.0), v_detail.w), 1.0); }
