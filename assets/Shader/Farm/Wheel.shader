// Rolls a wheel about its x axis by how far it has come along its z axis, so that it turns only while it travels.
// The model is one unit across.
@include Surface
@include Nature

@vertex
void Shape(inout Vertex v) {
    vec3 ahead = aModel[2].xyz;
    // Slower than true rolling, at which the spokes would blur or seem to run backwards.
    float angle = dot(v.origin, ahead) / dot(ahead, ahead);
    v.position = (aModel * vec4(aPosition.x, Turned(aPosition.yz, angle), 1.0)).xyz;
    v.normal = normalize(mat3(aModel) * vec3(aNormal.x, Turned(aNormal.yz, angle)));
}

@fragment
vec4 Paint() { return vColor; }
