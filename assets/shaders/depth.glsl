// The distance in front of the camera, in two channels; `SceneDepth` reads it.

VARYING float vDepth;

#ifdef VERTEX
void main() {
    vec3 world = LocalToWorld() * vec4(aPosition, 1.0);
    vDepth = ViewDepth(world) / DepthTextureRange;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#else
void main() {
    float steps = clamp(vDepth, 0.0, 1.0) * 255.0;
    fragColor = vec4(floor(steps) / 255.0, fract(steps), 0.0, 1.0);
}
#endif
