// Included by the shaders that colour a mesh in the way that `Material` describes.

uniform vec4 _Color;
uniform vec3 _EmissionColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform sampler2D _DetailAlbedoMap;
uniform vec4 _DetailAlbedoMap_ST;
uniform float _Cutoff;

VARYING vec4 vColor;
VARYING vec4 vUvs;
VARYING float vFog;

#ifdef VERTEX
// Places the vertex, passes its surface on, and returns its position in the world.
vec3 PassSurface(mat4x3 localToWorld) {
    vec3 world = localToWorld * vec4(aPosition, 1.0);
    vColor = VertexColor() * _Color;
    vUvs = aUv.xyxy * vec4(_MainTex_ST.xy, _DetailAlbedoMap_ST.xy) + vec4(_MainTex_ST.zw, _DetailAlbedoMap_ST.zw);
    vFog = FogAmount(world);
    gl_Position = uViewProjection * vec4(world, 1.0);
    return world;
}
#else
vec4 SurfaceColor() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(_MainTex, vUvs.xy);
#endif
#ifdef DETAILED
    vec4 detail = texture(_DetailAlbedoMap, vUvs.zw);
    color.rgb = mix(color.rgb, detail.rgb, detail.a);
#endif
#ifdef CUT_OFF
    if (color.a < _Cutoff) discard;
#endif
    return color;
}

void Finish(vec3 color, float alpha) { fragColor = vec4(Fogged(min(color + _EmissionColor, 1.0), vFog), alpha); }
#endif
