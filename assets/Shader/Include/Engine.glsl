// What the engine gives every shader. The block mirrors engine/render/backend/FrameUniforms.h.

struct LocalLight {
    vec4 position;   // w: one over the range squared
    vec4 direction;  // w: the cosine of half the cone's angle
    vec4 color;
};

layout(std140) uniform Frame {
    mat4 ViewProjection;
    mat4 WorldToShadow;
    vec3 CameraPosition;
    float Time;
    vec4 SunDirection;  // towards the sun
    vec4 SunColor;
    vec4 AmbientSky;
    vec4 AmbientGround;
    vec4 FogColor;
    vec4 FogShape;
    vec4 ShadowShape;  // strength, a texel in the map, a texel in the world
    LocalLight LocalLights[4];
};

@vertex
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 4) in mat4 aModel;  // per instance, as is the tint
layout(location = 8) in vec4 aTint;

vec3 WorldPosition() { return (aModel * vec4(aPosition, 1.0)).xyz; }

#ifdef BATCH  // defined by shaders for a Painter's batches, ahead of the include
layout(location = 2) in vec4 aUv0;
layout(location = 3) in vec4 aUv1;
layout(location = 9) in vec4 aUv2;
#else
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aNormal;

// The cofactors keep normals upright under uneven scales, and the determinant's sign under mirrorings.
vec3 WorldNormal() {
    vec3 x = aModel[0].xyz, y = aModel[1].xyz, z = aModel[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    vec3 normal = cofactors * aNormal;
    return normal * inversesqrt(dot(normal, normal) + 1e-30) * (dot(x, cofactors[0]) < 0.0 ? -1.0 : 1.0);
}
#endif
