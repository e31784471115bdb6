// Fills a two-sided mesh up to a level that the wobble tilts. The inside of the mesh stands in for the liquid's top.

uniform vec4 _Color;
uniform vec4 _TopColor;
uniform float _Level;  // above the object's origin
uniform float _WobbleX;
uniform float _WobbleZ;

VARYING float vHeight;
VARYING vec3 vLight;
VARYING float vFog;

#ifdef VERTEX
void main() {
    mat4x3 localToWorld = LocalToWorld();
    vec3 world = localToWorld * vec4(aPosition, 1.0);
    vHeight = dot(world - localToWorld[3], vec3(_WobbleX, 1.0, _WobbleZ)) - _Level;
    vLight = Light(WorldNormal(localToWorld));
    vFog = FogAmount(world);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main() {
    if (vHeight > 0.0) discard;
    fragColor = vec4(Fogged(gl_FrontFacing ? _Color.rgb * vLight : _TopColor.rgb, vFog), 1.0);
}
#endif
