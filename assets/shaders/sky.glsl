// The background colour at the horizon, deepening above it.

#include "screen.glsl"

uniform vec4 _Color;
uniform vec3 _ZenithTint;
uniform vec3 _Rise;  // the upward slope of the line of sight is dot(_Rise, vec3(uv, 1))

#ifdef FRAGMENT
void main() {
    float height = clamp(dot(_Rise, vec3(vUv, 1.0)) * 3.6, 0.0, 1.0);
    fragColor = vec4(_Color.rgb * mix(vec3(1.0), _ZenithTint, height * (2.0 - height)), _Color.a);
}
#endif
