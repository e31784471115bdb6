// A surface without highlights, lit at its vertices.

#include "surface.glsl"

#ifdef VERTEX
void main() {
    mat4x3 localToWorld = LocalToWorld();
    PassSurface(localToWorld);
    vColor.rgb *= mix(Light(WorldNormal(localToWorld)), vec3(1.0), aSurface.y);
}
#else
void main() {
    vec4 color = SurfaceColor();
    Finish(color.rgb, color.a);
}
#endif
