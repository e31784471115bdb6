// A colour that creeps in from the corners.

#include "screen.glsl"

uniform vec4 _Color;
uniform float _Reach;

#ifdef FRAGMENT
void main() {
    float fromMiddle = length(vUv - 0.5) * sqrt(2.0);
    fragColor = vec4(_Color.rgb, _Color.a * smoothstep(1.0 - _Reach, 1.0, fromMiddle));
}
#endif
