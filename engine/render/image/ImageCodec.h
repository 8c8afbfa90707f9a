#pragma once

#include "engine/base/bytes/Bytes.h"
#include "engine/render/image/Bitmap.h"

/// Image files as bytes.
namespace Tavo::inline Engine::ImageCodec {

inline constexpr int DefaultJpgQuality = 75;

/// Reads a PNG or a JPG. Anything else, or a damaged one, throws FormatError.
Bitmap Decode(ByteSpan bytes);

Bytes EncodePng(const Bitmap& image);
/// `quality` runs from 1 to 100.
Bytes EncodeJpg(const Bitmap& image, int quality = DefaultJpgQuality);
Bytes EncodeTga(const Bitmap& image);
/// Channels are written as half floats from 0 to 1.
Bytes EncodeExr(const Bitmap& image);

}  // namespace Tavo::inline Engine::ImageCodec
