// Tufts that sway, lean away from the train, and fall to stubble where the mask is worked. The model is `Rooted`.
@cull Off
@texture _Mask white
@vector _AreaCenterOffset 0 0 0 0
@vectors _PlaceholderPositions 10
@float _PlaceholderCount 0
@float _Reach 3.2
@color _CutColor #fff
@include Surface
@include Nature
@include WorkMask

@vertex
vec2 Push(vec2 root) {
    vec2 push = vec2(0.0);
    for (int i = 0; i < min(int(_PlaceholderCount), 10); ++i) {
        vec2 away = root - _PlaceholderPositions[i].xz;
        float span = length(away) + 0.001;
        push += away / span * smoothstep(_Reach, _Reach * 0.5, span);
    }
    return push;
}

void Shape(inout Vertex v) {
    vec2 root = v.origin.xz + v.uv;
    float standing = step(0.3, Unworked(root));
    // Tufts beside mown ground are bolder, so that the last few in a field catch the eye.
    float exposed = 1.0 - min(Unworked(root + 0.4), Unworked(root - 0.4));
    float height = (v.position.y - v.origin.y) * (0.85 + 0.12 * Patches(root) + 0.3 * Chance(root) + 0.3 * exposed);
    float width = mix(0.4, 1.0 + exposed, standing);
    float wind = Wind(root);
    vec2 push = Push(root);
    vec2 lean = vec2(0.16, 0.08) * wind + push * 0.7;

    v.position.xz = root + Turned(v.position.xz - root, Chance(root.yx) * 6.28) * width;
    v.position.xz += lean * height * standing;
    v.position.y = v.origin.y + height * mix(0.14, 1.0 - 0.3 * length(push), standing);
    v.color.rgb *= 1.0 + height * (0.05 * wind + 0.06 * Patches(root * 0.6));
    v.color.rgb *= 1.0 - exposed * vec3(0.45, 0.2, 0.2);
    v.color.rgb = mix(_CutColor.rgb, v.color.rgb, standing);
}

@fragment
vec4 Paint() { return vColor; }
