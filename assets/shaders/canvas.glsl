// Everything on a canvas, with premultiplied alpha. A vertex's brush is (kind, shape, coverage), where the kind is
//   0  a flat colour
//   1  a picture; the shape is 1 when its colours are not premultiplied
//   2  a glyph; the shape is the value of the distance field at its edge
//   3  a disc; the shape is its softness
// and a coverage of 0 adds light instead of covering.

uniform sampler2D _MainTex;
uniform sampler2D _FontTex;

VARYING vec4 vColor;
VARYING vec2 vUv;
flat VARYING vec3 vBrush;

#ifdef VERTEX
void main() {
    vColor = VertexColor();
#ifdef FOGGED
    vColor.a *= 1.0 - clamp(FogAmount(aPosition), 0.0, 1.0);
#endif
    vColor.rgb *= vColor.a;
    vUv = aUv;
    vBrush = aCustom0.xyz;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
// The change of the distance field over the width of the font's sheet: 1024 texels, and 0 to 1 in 24 of them.
const float FieldPerUv = 1024.0 / 24.0;
// Keeps pictures sharp at half size, where they would be read from the next mipmap's blur.
const float MipmapBias = -0.6;

void main() {
    vec4 ink = vec4(1.0);
    float uvPerPixel = length(vec4(dFdx(vUv), dFdy(vUv))) * 0.707;
    if (vBrush.x > 2.5) {
        float radius = length(vUv * 2.0 - 1.0);
        ink = vec4(1.0 - smoothstep(1.0 - max(vBrush.y, 2.5 * uvPerPixel), 1.0, radius));
    } else if (vBrush.x > 1.5) {
        float blur = 0.55 * uvPerPixel * FieldPerUv;
        float low = max(vBrush.y - blur, 0.0);
        ink = vec4(clamp((textureLod(_FontTex, vUv, 0.0).r - low) / (vBrush.y + blur - low), 0.0, 1.0));
    } else if (vBrush.x > 0.5) {
        ink = texture(_MainTex, vUv, MipmapBias);
        ink.rgb *= mix(1.0, ink.a, vBrush.y);
    }
    fragColor = ink * vColor;
    fragColor.a *= vBrush.z;
}
#endif
