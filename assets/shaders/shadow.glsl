// A soft spot over uv -1..1; the shape runs from an ellipse at 0 to a rounded rectangle at 1.

#include "decal.glsl"

#ifdef FRAGMENT
void main() {
    vec2 squared = vUv * vUv;
    float reach = mix(squared.x + squared.y, length(squared * squared), vShape);
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.1, 1.0, reach)));
}
#endif
