// What every shader is given. A shader is one file that is compiled twice, with VERTEX and with FRAGMENT defined; the
// version line, the precisions and this file come before it. `VARYING` declares what passes between the two stages.
//
// Uniforms whose names begin with an underscore are material properties. Also defined, where they apply:
//   STREAMED   geometry from RenderQueue::DrawGeometry, in world space; otherwise a mesh
//   SKINNED    a mesh with bones
//   TEXTURED, DETAILED, CUT_OFF   the material has "_MainTex", "_DetailAlbedoMap", "_Cutoff"
//   FOGGED     the material takes fog, and is drawn in the world
//   PREMULTIPLIED   its blend is Blend::Premultiplied

uniform mat4 uView;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec2 uPixelSize;  // of the whole target
uniform float uTime;      // scaled seconds
uniform vec2 uFogRange;   // the start, and 1 / (end - start)
uniform vec3 uFogColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec3 uRimColor;

// The light that falls on a surface: a sun that wraps softly round shapes, and the fill from sky and ground.
vec3 Light(vec3 normal) {
    float sun = smoothstep(-0.25, 0.95, dot(normal, uSunDirection));
    return mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) + uSunColor * sun;
}

const float DepthTextureRange = 256.0;

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;

#ifdef STREAMED
layout(location = 3) in vec4 aCustom0;
layout(location = 4) in vec4 aCustom1;

mat4x3 LocalToWorld() { return mat4x3(1.0); }
vec4 VertexColor() { return aColor; }
#else
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec2 aSurface;  // gloss, glow
layout(location = 5) in vec4 aBones;    // first, second, blend * 255
layout(location = 6) in vec4 aTint;
layout(location = 7) in mat3x4 aRows;   // of the matrix; for a skinned mesh, aRows[0].x is the place of its first bone

#ifdef SKINNED
layout(std140) uniform Bones { vec4 uBoneRows[1023]; };

mat3x4 BoneRows(float bone) {
    int row = int(aRows[0].x + bone) * 3;
    return mat3x4(uBoneRows[row], uBoneRows[row + 1], uBoneRows[row + 2]);
}

mat4x3 LocalToWorld() {
    float blend = aBones.z / 255.0;
    return transpose(BoneRows(aBones.x) * (1.0 - blend) + BoneRows(aBones.y) * blend);
}
#else
mat4x3 LocalToWorld() { return transpose(aRows); }
#endif

vec4 VertexColor() { return aColor * aTint; }

// Stays upright on the surface under uneven and mirrored scales.
vec3 WorldNormal(mat4x3 m) {
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return normalize(cofactors * aNormal * (dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0) + 1e-20);
}
#endif

float ViewDepth(vec3 world) { return (uView * vec4(world, 1.0)).z; }

// Not clamped, so that it stays right across a long triangle; hand it to `Fogged`.
float FogAmount(vec3 world) { return (ViewDepth(world) - uFogRange.x) * uFogRange.y; }
#endif

#ifdef FRAGMENT
#define VARYING in

out vec4 fragColor;

vec3 Fogged(vec3 color, float amount) {
#ifdef FOGGED
    return mix(color, uFogColor, clamp(amount, 0.0, 1.0));
#else
    return color;
#endif
}

// The distance in front of the camera of the opaque surface behind this pixel, from "_CameraDepthTexture".
float SceneDepth(sampler2D depthTexture) {
    return dot(texture(depthTexture, gl_FragCoord.xy / uPixelSize).rg, vec2(1.0, 1.0 / 255.0)) * DepthTextureRange;
}
#endif
