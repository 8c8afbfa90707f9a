// A gradient by the height of the view. The engine gives it the far plane's corners, with their directions in aUv0.
@cull Off
@depthwrite Off
@color _ZenithColor #58aef2
@color _HorizonColor #d4eefa
@color _GroundColor #b9dcc4
#define BATCH
@include Engine

@vertex
out vec3 vDirection;

void main() {
    gl_Position = vec4(aPosition.xy, 0.999999, 1.0);
    vDirection = aUv0.xyz;
}

@fragment
in vec3 vDirection;
out vec4 FragmentColor;

void main() {
    float height = normalize(vDirection).y;
    FragmentColor = mix(_HorizonColor, height > 0.0 ? _ZenithColor : _GroundColor, min(abs(height) * 2.5, 1.0));
}
