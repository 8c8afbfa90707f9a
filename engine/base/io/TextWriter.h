#pragma once

#include <string_view>

#include "engine/base/io/Stream.h"
#include "engine/base/text/Encoding.h"

namespace Tavo::inline Engine {

/// Writes text straight to a stream, without a byte-order mark. The stream must outlive the writer.
class TextWriter {
public:
    explicit TextWriter(Stream& stream, Encoding encoding = Encoding::Utf8())
        : _stream(&stream), _encoding(std::move(encoding)) {
        stream.RequireWrite();
    }

    void Write(std::string_view text) { _stream->Write(_encoding.GetBytes(text)); }

private:
    Stream* _stream;
    Encoding _encoding;
};

}  // namespace Tavo::inline Engine
