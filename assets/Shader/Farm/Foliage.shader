// Trees and flowers, which bend in the wind.
@include Surface
@include Nature

@vertex
void Shape(inout Vertex v) { v.position.xz += vec2(0.025, 0.012) * Wind(v.position.xz * 0.4) * v.position.y; }

@fragment
vec4 Paint() { return vColor; }
