#pragma once

#include "engine/base/bytes/Bytes.h"
#include "engine/base/io/Stream.h"

/// The gzip format of RFC 1952. Data that is not gzip, is damaged or is cut short raises FormatError.
namespace Tavo::Extension::Gzip {

Bytes Compress(ByteSpan bytes);
Bytes Decompress(ByteSpan bytes);

/// These work through all that follows the source's position, a chunk at a time.
void Compress(Stream& source, Stream& target);
void Decompress(Stream& source, Stream& target);

}  // namespace Tavo::Extension::Gzip
