// Water with bright ripples that drift downstream.
@include Surface

@vertex
void Shape(inout Vertex v) {}

@fragment
vec4 Paint() {
    vec2 place = vPosition.xz + vec2(0.0, Time * 0.7);
    float ripple = sin(place.y * 3.1 + sin(place.x * 2.3 + Time) * 1.2) * sin(place.x * 1.9 + sin(place.y * 0.9) * 2.0);
    return mix(vColor, vec4(1.0), smoothstep(0.82, 0.92, ripple) * 0.55);
}
