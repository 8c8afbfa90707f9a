// Sways in the wind, and lies down where the mask is clear.
@cull Off
@texture _Mask white
@vector _Area 0 0 10 10  // the centre's x and z, then the size
@include Surface

@vertex
void Shape(inout Vertex v) {
    vec2 root = v.origin.xz + v.uv;
    v.position.y *= textureLod(_Mask, (root - _Area.xy) / _Area.zw + 0.5, 0.0).a;
    v.position.x += sin(Time * 2.0 + root.x + root.y) * 0.15 * v.position.y;
}

@fragment
vec4 Paint() { return vColor; }
