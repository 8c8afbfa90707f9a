#pragma once

#include "engine/base/bytes/Bytes.h"
#include "engine/base/io/FileInfo.h"

/// Gzip for bytes and files. Data that is not gzip raises FormatError. A target file is replaced only by a whole
/// result, and the source stays.
namespace Tavo::Util::CompressUtil {

Bytes Compress(ByteSpan inputBytes);
Bytes Decompress(ByteSpan inputBytes);

/// Writes the file's name plus ".gz". Hidden files, and those that already end so, are left alone.
void Compress(const FileInfo& fileToCompress);
/// Writes the file's name less its extension. A name without one raises ArgumentError.
void Decompress(const FileInfo& fileToDecompress);

/// These take the files directly in the directory, and stop at the first failure.
void Compress(const DirectoryInfo& dir);
void Decompress(const DirectoryInfo& dir);

}  // namespace Tavo::Util::CompressUtil
