/*
 * Decodes the remainder of a stream into one string at the first read, then hands out pieces of it
 * by moving an offset. Both read methods go through Unread, so calls to them can be mixed.
 */
#include "engine/base/io/TextReader.h"

#include "engine/base/io/MemoryStream.h"
#include "engine/base/text/Scanner.h"

namespace Tavo::inline Engine {

TextReader::TextReader(Stream& stream, Encoding encoding) : _stream(&stream), _encoding(std::move(encoding)) {
    stream.RequireRead();
}

std::optional<std::string> TextReader::ReadLine() {
    Scanner scanner(Unread());
    // "a\n" gives "a" and then nothing: a final line break starts no extra empty line.
    if (scanner.AtEnd()) return std::nullopt;
    std::string line(scanner.TakeUntil("\r\n"));
    // The order matters: "\r\n" is one line end, while "\n\r" counts as two with an empty line
    // between.
    scanner.Take('\r');
    scanner.Take('\n');
    _position = _text->size() - scanner.Rest().size();
    return line;
}

std::string TextReader::ReadToEnd() {
    std::string rest(Unread());
    _position += rest.size();
    return rest;
}

std::string_view TextReader::Unread() {
    if (!_text) {
        MemoryStream bytes;
        _stream->CopyTo(bytes);
        _text = _encoding.GetMarkedString(bytes.Content());
    }
    return std::string_view(*_text).substr(_position);
}

}  // namespace Tavo::inline Engine
