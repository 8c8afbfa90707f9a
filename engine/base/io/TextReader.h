#pragma once

#include <optional>
#include <string>

#include "engine/base/io/Stream.h"
#include "engine/base/text/Encoding.h"

namespace Tavo::inline Engine {

/// Reads what follows a stream's position as text, taking all of it at the first read. A byte-order mark overrides
/// the encoding. The stream must outlive the reader.
class TextReader {
public:
    explicit TextReader(Stream& stream, Encoding encoding = Encoding::Utf8());

    /// The next line without its end, which is a line feed, a carriage return or both. Empty after the last.
    std::optional<std::string> ReadLine();
    std::string ReadToEnd();

private:
    std::string_view Unread();

    Stream* _stream;
    Encoding _encoding;
    std::optional<std::string> _text;
    std::size_t _position = 0;
};

}  // namespace Tavo::inline Engine
