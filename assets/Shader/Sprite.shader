// Unlit, blended and seen from both sides: sprites, lines and trails.
@blend Alpha
@cull Off
#define UNLIT
@include Tinted
