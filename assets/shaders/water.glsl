// Cartoon water: darker where it is deep, with foam round whatever breaks its surface. It needs the camera's depth
// texture, and the normals texture to widen the foam at steep things.

uniform vec4 _ShallowColor;
uniform vec4 _DeepColor;
uniform float _DeepDistance;
uniform float _FoamDistance;
uniform sampler2D _CameraDepthTexture;
uniform sampler2D _CameraNormalsTexture;

VARYING vec3 vWorld;
VARYING vec3 vViewNormal;
VARYING float vDepth;
VARYING float vFog;

#ifdef VERTEX
void main() {
    mat4x3 localToWorld = LocalToWorld();
    vWorld = localToWorld * vec4(aPosition, 1.0);
    vViewNormal = mat3(uView) * WorldNormal(localToWorld);
    vDepth = ViewDepth(vWorld);
    vFog = FogAmount(vWorld);
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
#else
void main() {
    float thickness = SceneDepth(_CameraDepthTexture) - vDepth;
    vec4 color = mix(_ShallowColor, _DeepColor, clamp(thickness / _DeepDistance, 0.0, 1.0));

    vec3 normalBelow = texture(_CameraNormalsTexture, gl_FragCoord.xy / uPixelSize).xyz * 2.0 - 1.0;
    float foamDistance = _FoamDistance * mix(2.0, 1.0, clamp(dot(normalBelow, vViewNormal), 0.0, 1.0));
    vec2 place = vWorld.xz + 0.35 * sin(vWorld.zx * 1.3 + uTime);
    float waves = 0.5 + 0.5 * sin(place.x * 2.3 + uTime * 0.7) * sin(place.y * 4.1 - uTime);
    float threshold = min(thickness / foamDistance - 0.4, 0.96);
    color = mix(color, vec4(1.0), smoothstep(threshold - 0.02, threshold + 0.02, waves));
    fragColor = vec4(Fogged(color.rgb, vFog), color.a);
}
#endif
