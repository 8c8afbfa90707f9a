// Open ground, dappled with a second colour.
@queue 2100
@color _Dapple #fff
@include Surface
@include Nature

@vertex
out float vDapple;

void Shape(inout Vertex v) { vDapple = Patches(v.position.xz * 0.55); }

@fragment
in float vDapple;

vec4 Paint() { return mix(vColor, _Dapple, smoothstep(-0.2, 0.6, vDapple)); }
