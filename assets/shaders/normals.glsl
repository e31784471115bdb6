// The normal in the camera's space, brought into 0..1.

VARYING vec3 vNormal;

#ifdef VERTEX
void main() {
    mat4x3 localToWorld = LocalToWorld();
    vNormal = mat3(uView) * WorldNormal(localToWorld);
    gl_Position = uViewProjection * vec4(localToWorld * vec4(aPosition, 1.0), 1.0);
}
#else
void main() { fragColor = vec4(normalize(vNormal) * 0.5 + 0.5, 1.0); }
#endif
