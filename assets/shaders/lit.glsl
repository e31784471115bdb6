// A toy's surface: soft light, a highlight that tightens with the gloss, and a cool rim.

#include "surface.glsl"

uniform float _Gloss;
uniform float _Rim;
uniform float _Fresnel;

VARYING vec3 vNormal;
VARYING vec3 vToEye;
VARYING vec2 vSurface;

#ifdef VERTEX
void main() {
    mat4x3 localToWorld = LocalToWorld();
    vToEye = normalize(uCameraPosition - PassSurface(localToWorld));
    vNormal = WorldNormal(localToWorld);
    vSurface = vec2(max(aSurface.x, _Gloss), aSurface.y);
}
#else
void main() {
    vec4 surface = SurfaceColor();
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float gloss = vSurface.x;

    // Shade deepens a colour instead of greying it.
    vec3 light = Light(normal);
    float shade = clamp(1.0 - light.g, 0.0, 1.0);
    vec3 color = surface.rgb * mix(light * mix(vec3(1.0), surface.rgb + 0.3, shade * 0.7), vec3(1.05), vSurface.y);

    float miss = 1.0 - dot(normal, normalize(uSunDirection + vToEye));
    float sheen = max(1.0 - miss * 5.0, 0.0);
    float glint = 1.0 - smoothstep(0.012, 0.034, miss);
    float highlight = sheen * sheen * gloss * 0.22 + glint * gloss * gloss * 0.7;

    float edge = 1.0 - clamp(dot(normal, vToEye), 0.0, 1.0);
    float rim = edge * edge * edge;
    color = mix(color, uRimColor, rim * _Rim * (0.7 + gloss)) + highlight * vec3(1.0, 0.97, 0.9);
    Finish(color, min(surface.a * (1.0 + _Fresnel * (edge * edge * 3.0 + highlight * 4.0)), 1.0));
}
#endif
