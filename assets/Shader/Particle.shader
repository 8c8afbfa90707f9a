// A billboard particle: its texture, or with none a round dot.
@blend Alpha
@cull Off
@color _Color white
@texture _MainTex white
@range _Softness 0.3  // the share of the dot's radius over which it fades out
#define UNLIT
@include Surface

@vertex
void Shape(inout Vertex v) { v.color *= _Color; }

@fragment
vec4 Paint() {
#ifdef HAS_MainTex
    return vColor * texture(_MainTex, vUv);
#else
    float inside = 1.0 - 2.0 * length(vUv - 0.5);
    return vec4(vColor.rgb, vColor.a * smoothstep(0.0, max(_Softness, 0.001), inside));
#endif
}
