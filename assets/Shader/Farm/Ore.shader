// Boulders, one to a square unit, that shrink as their square is worked. Whatever is not grey glints.
// The model is `Rooted`.
@texture _Mask white
@vector _AreaCenterOffset 0 0 0 0
@include Surface
@include Nature
@include WorkMask

@vertex
out float vGlint;

void Shape(inout Vertex v) {
    vec2 root = v.origin.xz + v.uv;
    vec2 a = vec2(0.25, 0.25), b = vec2(0.25, -0.25);
    float left = (Unworked(root + a) + Unworked(root - a) + Unworked(root + b) + Unworked(root - b)) / 4.0;
    float size = step(0.01, left) * mix(0.45, 1.0, left) * (0.85 + 0.4 * Chance(root));
    float angle = Chance(root.yx) * 6.28;

    v.position.xz = root + Turned(vec2(0.12, 0.0), angle * 3.0) + Turned(v.position.xz - root, angle) * size;
    v.position.y *= size;
    v.normal.xz = Turned(v.normal.xz, angle);

    float vivid = smoothstep(0.2, 0.4, distance(v.color.rgb, v.color.ggg));
    vGlint = vivid * (0.06 + 0.6 * smoothstep(0.9, 1.0, sin(Time * 2.2 + angle * 5.0 + v.normal.x * 2.0)));
}

@fragment
in float vGlint;

vec4 Paint() {
    Glow = vec3(vGlint);
    return vColor;
}
