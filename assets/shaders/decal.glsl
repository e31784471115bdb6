// Included by the shaders of marks on the ground: their vertex stage.

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING float vShape;

#ifdef VERTEX
void main() {
    vColor = aColor;
    vColor.a *= 1.0 - clamp(FogAmount(aPosition), 0.0, 1.0);
    vUv = aUv;
    vShape = aCustom0.x;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif
