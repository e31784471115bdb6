// A ring of waves that travels out from a pixel as its strength dies down from 50.

#include "screen.glsl"

uniform sampler2D _MainTex;
uniform float _Amount;
uniform float _CenterX;
uniform float _CenterY;

#ifdef FRAGMENT
void main() {
    // Lengths are in screen heights.
    vec2 away = (gl_FragCoord.xy - vec2(_CenterX, _CenterY)) / uPixelSize.y;
    float reach = length(away) + 1e-4;
    float behindFront = reach - 0.24 * log(55.0 / _Amount);
    float push = sin(behindFront * 55.0) * exp(-behindFront * behindFront * 110.0) * _Amount * 0.0004;
    fragColor = texture(_MainTex, vUv + away / reach * push * vec2(uPixelSize.y / uPixelSize.x, 1.0));
}
#endif
