// Streamed geometry: the texture times the vertex colour.

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING float vFog;

#ifdef VERTEX
void main() {
    vColor = VertexColor() * _Color;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vFog = FogAmount(aPosition);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
void main() {
    fragColor = vColor;
#ifdef TEXTURED
    fragColor *= texture(_MainTex, vUv);
#endif
#ifdef FOGGED
    // It fades out in the fog instead of taking its colour, which suits every kind of blending.
    float clearness = 1.0 - clamp(vFog, 0.0, 1.0);
    fragColor.a *= clearness;
#ifdef PREMULTIPLIED
    fragColor.rgb *= clearness;
#endif
#endif
#ifdef PREMULTIPLIED
    fragColor.rgb *= vColor.a;
#endif
}
#endif
