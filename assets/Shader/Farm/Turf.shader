// A layer of ground that is cut away where the mask is worked, with a wavering, darkened lip.
@texture _Mask white
@vector _AreaCenterOffset 0 0 0 0
@include Surface
@include WorkMask

@vertex
void Shape(inout Vertex v) {}

@fragment
vec4 Paint() {
    // Cutting well below a half makes what is left look larger than it is, so that no scrap is overlooked.
    float depth = Unworked(vPosition.xz + sin(vPosition.zx * 9.0) * 0.03) - 0.2;
    if (depth < 0.0) discard;
    return vec4(vColor.rgb * mix(0.72, 1.0, smoothstep(0.1, 0.5, depth)), 1.0);
}
