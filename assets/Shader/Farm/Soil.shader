// Ridges of earth that wander a little, and are damper in places.
@queue 2050
@include Surface
@include Nature

@vertex
void Shape(inout Vertex v) {
    vec2 place = v.position.xz;
    v.position.x += 0.045 * sin(place.y * 1.9 + place.x * 0.8);
    v.color.rgb *= 1.0 + 0.07 * Patches(place * 1.7);
}

@fragment
vec4 Paint() { return vColor; }
