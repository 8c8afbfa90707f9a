// Pictures, text and panels in their own colours, with no light or fog.
@include Interface

@fragment
vec4 Finish(vec4 color) { return color; }
