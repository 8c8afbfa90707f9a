// Plants that sway, and that each grow about their own root as the object is scaled in y. The model is `Rooted`.
@cull Off
@include Surface
@include Nature

@vertex
void Shape(inout Vertex v) {
    vec2 root = v.origin.xz + v.uv;
    float growth = length(aModel[1].xyz);
    float angle = Chance(root) * 6.28;
    v.position.xz = root + Turned(v.position.xz - root, angle) * growth + vec2(0.06, 0.03) * Wind(root) * v.position.y;
    v.normal.xz = Turned(aNormal.xz, angle);
    v.normal.y = aNormal.y;
}

@fragment
vec4 Paint() { return vColor; }
