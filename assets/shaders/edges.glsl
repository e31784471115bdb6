// Softens stair steps by blurring along the edges that it finds: for renderers that cannot afford multisampling.

#include "screen.glsl"

uniform sampler2D _MainTex;

#ifdef FRAGMENT
float Brightness(vec2 uv) { return dot(textureLod(_MainTex, uv, 0.0).rg, vec2(0.35, 0.65)); }

void main() {
    vec2 pixel = 1.0 / uPixelSize;
    // Three taps between pixels are enough for a slope.
    float topLeft = Brightness(vUv + pixel * vec2(-0.5, 0.5));
    float topRight = Brightness(vUv + pixel * vec2(0.5, 0.5));
    float bottomLeft = Brightness(vUv + pixel * vec2(-0.5, -0.5));
    vec2 along = vec2(topLeft - bottomLeft, topLeft - topRight);
    along *= pixel * 0.7 / (max(abs(along.x), abs(along.y)) + 0.015);
    fragColor = (textureLod(_MainTex, vUv + along, 0.0) + textureLod(_MainTex, vUv - along, 0.0)) * 0.5;
}
#endif
