// An area's record of where the train has worked. Every area has four mask pixels to a world unit.
const float MaskPixelsPerUnit = 4.0;

// 1 where the ground is untouched and 0 where it is worked, blended between the four nearest pixels.
float Unworked(vec2 place) {
    vec2 size = vec2(textureSize(_Mask, 0)) / MaskPixelsPerUnit;
    return textureLod(_Mask, (place - _AreaCenterOffset.xz) / size + 0.5, 0.0).a;
}
