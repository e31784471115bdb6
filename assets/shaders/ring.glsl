// A ring that fills uv 0..1 and glows a little inwards; the shape is its radius in world units.

#include "decal.glsl"

#ifdef FRAGMENT
const float LineWidth = 0.22;
const float GlowWidth = 1.6;

void main() {
    float inside = (1.0 - length(vUv * 2.0 - 1.0)) * vShape;
    float line = 1.0 - smoothstep(LineWidth, LineWidth + 0.06, inside);
    float glow = 0.3 * (1.0 - smoothstep(0.0, GlowWidth, inside));
    fragColor = vec4(vColor.rgb, vColor.a * max(line, glow) * smoothstep(0.0, 0.06, inside));
}
#endif
