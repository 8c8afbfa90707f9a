// A surface of vertex colour times a colour times a texture.
@color _Color white
@texture _MainTex white
@color _EmissionColor black
@range _Cutoff 0.5
@include Surface

@vertex
void Shape(inout Vertex v) {
    v.color *= _Color;
    v.uv = v.uv * _MainTex_ST.xy + _MainTex_ST.zw;
}

@fragment
vec4 Paint() {
    vec4 color = vColor;
#ifdef HAS_MainTex
    color *= texture(_MainTex, vUv);
#endif
#ifdef _ALPHATEST_ON
    if (color.a < _Cutoff) discard;
#endif
    Glow = _EmissionColor.rgb;
    return color;
}
