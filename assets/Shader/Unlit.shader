// Opaque, and the same in any light.
#define UNLIT
@include Tinted
