/*
 * Reads and writes a graphic's colour one channel at a time. Every setter goes through one of two
 * SetChannelOf overloads, which read the current colour, change it in a local copy and write it
 * back with a single SetColor. Red, green, blue and alpha are plain members of Color, while hue,
 * saturation and value are worked out by ColorExtension.
 */
#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "framework/extension/colour/ColorExtension.h"

/// One channel of a graphic's colour. Nothing is clamped, and the other channels and the alpha stay.
namespace Tavo::Extension::inline MaskableGraphicExtension {

// The pointer to member names the channel, so one body serves R, G, B and A.
inline void SetChannelOf(Ref<MaskableGraphic> graphic, float Color::*channel, float value) {
    Color color = graphic->Color();
    color.*channel = value;
    graphic->SetColor(color);
}

// For channels that Color does not store. The function passed in must match this signature
// exactly, and the colour that it returns is the one applied.
inline void SetChannelOf(Ref<MaskableGraphic> graphic, Color (*set)(Color&, float), float value) {
    Color color = graphic->Color();
    graphic->SetColor(set(color, value));
}

inline float GetR(Ref<MaskableGraphic> graphic) { return graphic->Color().R; }
inline float GetG(Ref<MaskableGraphic> graphic) { return graphic->Color().G; }
inline float GetB(Ref<MaskableGraphic> graphic) { return graphic->Color().B; }
inline float GetA(Ref<MaskableGraphic> graphic) { return graphic->Color().A; }
// Worked out from the present colour at every call.
inline float GetH(Ref<MaskableGraphic> graphic) { return ColorExtension::GetH(graphic->Color()); }
inline float GetS(Ref<MaskableGraphic> graphic) { return ColorExtension::GetS(graphic->Color()); }
inline float GetV(Ref<MaskableGraphic> graphic) { return ColorExtension::GetV(graphic->Color()); }

inline void SetR(Ref<MaskableGraphic> graphic, float red) { SetChannelOf(graphic, &Color::R, red); }
inline void SetG(Ref<MaskableGraphic> graphic, float green) { SetChannelOf(graphic, &Color::G, green); }
inline void SetB(Ref<MaskableGraphic> graphic, float blue) { SetChannelOf(graphic, &Color::B, blue); }
inline void SetA(Ref<MaskableGraphic> graphic, float alpha) { SetChannelOf(graphic, &Color::A, alpha); }
inline void SetH(Ref<MaskableGraphic> graphic, float h) { SetChannelOf(graphic, ColorExtension::SetH, h); }
inline void SetS(Ref<MaskableGraphic> graphic, float s) { SetChannelOf(graphic, ColorExtension::SetS, s); }
inline void SetV(Ref<MaskableGraphic> graphic, float v) { SetChannelOf(graphic, ColorExtension::SetV, v); }

}  // namespace Tavo::Extension::inline MaskableGraphicExtension
