// Interface batches: vertex colour times texture, with no light or fog.
@blend Alpha
@cull Off
@color _Color white
@texture _MainTex white
#define BATCH
@include Engine

@vertex
out vec4 vColor;
out vec2 vUv;

void main() {
    gl_Position = ViewProjection * vec4(WorldPosition(), 1.0);
    vColor = aColor * _Color;
    vUv = aUv0.xy;
}

@fragment
in vec4 vColor;
in vec2 vUv;
out vec4 FragmentColor;

void main() {
    FragmentColor = vColor;
#ifdef HAS_MainTex
    FragmentColor *= texture(_MainTex, vUv);
#endif
#ifdef STENCIL_MASK
    if (FragmentColor.a < 0.004) discard;
#endif
}
