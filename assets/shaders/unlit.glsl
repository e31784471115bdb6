// A surface in its own colour.

#include "surface.glsl"

#ifdef VERTEX
void main() { PassSurface(LocalToWorld()); }
#else
void main() {
    vec4 color = SurfaceColor();
    Finish(color.rgb, color.a);
}
#endif
