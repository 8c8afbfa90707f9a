// Lit and shadowed: what a renderer with no material draws with.
@float _Mode 0
@include Tinted
