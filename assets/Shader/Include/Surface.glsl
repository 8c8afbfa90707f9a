// The main functions of a lit, shadowed, fogged and instanced shader. The includer writes Shape and Paint.
// Sun and ambient light are worked out for each vertex, which is exact on flat faces and spares software rasterisers.
@include Engine

#if defined(SHADOWS) && !defined(UNLIT)
#define RECEIVES_SHADOWS
#endif

@vertex
struct Vertex {
    vec3 position;  // in the world, as is the normal
    vec3 normal;
    vec4 color;
    vec2 uv;
    vec3 origin;  // of the object
};

void Shape(inout Vertex v);

out vec3 vPosition;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vAmbient;
out float vSun;
out vec3 vShadow;

void main() {
    Vertex v = Vertex(WorldPosition(), WorldNormal(), aColor * aTint, aUv, aModel[3].xyz);
    Shape(v);
    gl_Position = ViewProjection * vec4(v.position, 1.0);
    vPosition = v.position;
    vNormal = v.normal;
    vColor = v.color;
    vUv = v.uv;
    vAmbient = mix(AmbientGround.rgb, AmbientSky.rgb, v.normal.y * 0.5 + 0.5);
    vSun = max(dot(v.normal, SunDirection.xyz), 0.0);
    // Looking the shadow up a little off the surface keeps a face from shading itself.
    vShadow = (WorldToShadow * vec4(v.position + v.normal * ShadowShape.z * 1.5, 1.0)).xyz * 0.5 + 0.5;
}

@fragment
in vec3 vPosition;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vAmbient;
in float vSun;
in vec3 vShadow;
out vec4 FragmentColor;

vec3 Glow = vec3(0.0);  // Paint may set it: light that the surface gives off
vec4 Paint();

#ifdef RECEIVES_SHADOWS
uniform highp sampler2DShadow ShadowMap;

float Sunlit() {
#if defined(SOFT_SHADOWS) && defined(SOFTWARE)
    vec3 a = vec3(0.5, 0.5, 0.0) * ShadowShape.y;
    float lit = 0.5 * (texture(ShadowMap, vShadow + a) + texture(ShadowMap, vShadow - a));
#elif defined(SOFT_SHADOWS)
    vec3 a = vec3(1.2, 0.5, 0.0) * ShadowShape.y, b = vec3(-a.y, a.x, 0.0);
    float lit = 0.25 * (texture(ShadowMap, vShadow + a) + texture(ShadowMap, vShadow - a) +
                        texture(ShadowMap, vShadow + b) + texture(ShadowMap, vShadow - b));
#else
    float lit = texture(ShadowMap, vShadow);
#endif
    vec3 reach = abs(vShadow - 0.5);
    return max(reach.x, max(reach.y, reach.z)) < 0.5 ? mix(1.0, lit, ShadowShape.x) : 1.0;
}
#else
float Sunlit() { return 1.0; }
#endif

vec3 Lighting() {
    vec3 light = vAmbient + SunColor.rgb * (vSun * Sunlit());
#ifdef LOCAL_LIGHTS
    vec3 normal = normalize(vNormal);
    for (int i = 0; i < 4; ++i) {
        vec3 offset = LocalLights[i].position.xyz - vPosition;
        float square = dot(offset, offset) + 1e-6;
        vec3 towards = offset * inversesqrt(square);
        float fade = max(1.0 - square * LocalLights[i].position.w, 0.0);
        float rim = LocalLights[i].direction.w;
        float cone = clamp((dot(-towards, LocalLights[i].direction.xyz) - rim) * 4.0 / (1.0001 - rim), 0.0, 1.0);
        light += LocalLights[i].color.rgb * (max(dot(normal, towards), 0.0) * fade * fade * cone);
    }
#endif
    return light;
}

void main() {
#ifdef SHADOW_PASS
#if defined(CUTS_SHADOW) || defined(_ALPHATEST_ON)
    Paint();
#endif
#else
    vec4 color = Paint();
#ifndef UNLIT
    color.rgb *= Lighting();
#endif
    color.rgb += Glow;
#ifdef FOG
    float away = distance(vPosition, CameraPosition);
    float clear = clamp(away * FogShape.x + FogShape.y, 0.0, 1.0) * exp(-away * (FogShape.z + away * FogShape.w));
    color.rgb = mix(FogColor.rgb, color.rgb, clear);
#endif
#ifdef _ALPHAPREMULTIPLY_ON
    color.rgb *= color.a;
#endif
    FragmentColor = color;
#endif
}
