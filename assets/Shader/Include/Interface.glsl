// The main functions of an interface shader. The includer writes Finish, which has the last word on the colour.
// Glyphs and rounded panels are cut out by their distance to the edge, so they are smooth at any size.
// The vertices are laid out by engine/ui/canvas/CanvasPainting.cpp.
@blend Alpha
@cull Off
@color _Color white
@texture _MainTex white
@texture _Glyphs white
#define BATCH
@include Engine

@vertex
out vec4 vColor;
out vec4 vUv;     // u, v, 1 where the picture does not apply, the length that a glyph's field spans
out vec4 vPanel;  // the point from the shape's centre, half a panel's size
out vec4 vEdge;   // corner radius, ring width, growth, blur

void main() {
    gl_Position = ViewProjection * vec4(WorldPosition(), 1.0);
    vColor = aColor * _Color;
    vUv = aUv0;
    vPanel = aUv1;
    vEdge = aUv2;
}

@fragment
in vec4 vColor;
in vec4 vUv;
in vec4 vPanel;
in vec4 vEdge;
out vec4 FragmentColor;

vec4 Finish(vec4 color);

float Coverage() {
    float pixel = length(vec4(dFdx(vPanel.xy), dFdy(vPanel.xy))) * 0.7071;
    float fade = max(pixel + vEdge.w, 1e-6);

    vec2 beyond = abs(vPanel.xy) - vPanel.zw + vEdge.x;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vEdge.x;
    if (vEdge.y > 0.0) outside = max(outside, -outside - vEdge.y);
    outside = vPanel.z > 0.0 ? outside - vEdge.z : -fade;

#ifdef HAS_Glyphs
    if (vUv.w > 0.0) {
        float field = textureLod(_Glyphs, vUv.xy / vec2(textureSize(_Glyphs, 0)), 0.0).a;
        // The edge has to end within the field, or the glyph's box would show.
        fade = min(fade, vUv.w * 0.96);
        outside = (0.5 - field) * vUv.w - min(vEdge.z, vUv.w * 0.48 - fade * 0.5);
    }
#endif
    float coverage = clamp(0.5 - outside / fade, 0.0, 1.0);
    return vEdge.w > 0.0 ? smoothstep(0.0, 1.0, coverage) : coverage;
}

void main() {
    vec4 color = vColor;
#ifdef HAS_MainTex
    color *= max(texture(_MainTex, vUv.xy), vec4(vUv.z));
#endif
    float coverage = Coverage();
#ifdef STENCIL_MASK
    if (color.a < 0.004 || coverage < 0.5) discard;
#endif
    FragmentColor = Finish(vec4(color.rgb, color.a * coverage));
}
