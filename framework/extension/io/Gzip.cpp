/*
 * Compresses and expands gzip data with zlib. The span overloads wrap their bytes in memory
 * streams and run the stream overloads. Those alternate between Feed, which refills the input
 * chunk once it is used up, and Step, which runs the coder and writes out what it produced. The
 * z_stream carries all progress between the calls.
 */
#include "framework/extension/io/Gzip.h"

#include <array>
#include <memory>
#include <new>

#include <zlib.h>

#include "engine/base/Error.h"
#include "engine/base/io/MemoryStream.h"

namespace Tavo::Extension::Gzip {
namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;

using Chunk = std::array<std::uint8_t, Stream::ChunkSize>;
using Ending = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Gives the coder more input if it has used what it had. False at the end of the source.
bool Feed(z_stream& coder, Stream& source, Chunk& input) {
    if (coder.avail_in == 0) {
        coder.next_in = input.data();
        coder.avail_in = static_cast<uInt>(source.Read(input));
    }
    return coder.avail_in > 0;
}

/// Runs the coder for at most one chunk of output, and returns its status.
int Step(z_stream& coder, int (*code)(z_stream*, int), int flush, Stream& target) {
    Chunk output;
    coder.next_out = output.data();
    coder.avail_out = output.size();
    const int status = code(&coder, flush);
    target.Write(ByteSpan(output).first(output.size() - coder.avail_out));
    // The output chunk dies with this call but the coder lives on, so the pointer is cleared.
    coder.next_out = nullptr;
    return status;
}

// The parameter type picks the stream overload when Compress or Decompress is passed by name.
Bytes Through(void (*code)(Stream&, Stream&), ByteSpan bytes) {
    MemoryStream source = MemoryStream::Of({bytes.begin(), bytes.end()});
    MemoryStream target;
    code(source, target);
    return target.Content();
}

}  // namespace

Bytes Compress(ByteSpan bytes) { return Through(Compress, bytes); }

Bytes Decompress(ByteSpan bytes) { return Through(Decompress, bytes); }

void Compress(Stream& source, Stream& target) {
    z_stream coder{};
    if (deflateInit2(&coder, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::bad_alloc();
    // Declared after the successful set-up, so zlib's memory is released on every later exit,
    // including a throw from either stream.
    const Ending ending(&coder, deflateEnd);
    Chunk input;
    while (Feed(coder, source, input)) Step(coder, deflate, Z_NO_FLUSH, target);
    // Z_OK here means that the output chunk filled up with more still to come. An empty source
    // also reaches this loop, and so yields a complete gzip member without content.
    while (Step(coder, deflate, Z_FINISH, target) == Z_OK) {
    }
}

void Decompress(Stream& source, Stream& target) {
    z_stream coder{};
    if (inflateInit2(&coder, GzipWindowBits) != Z_OK) throw std::bad_alloc();
    const Ending ending(&coder, inflateEnd);
    Chunk input;
    int status = Z_OK;
    // Feed stands first so that input is refilled on each round. When the source ends inside a
    // member, the loop goes on to drain pending output; once no progress is possible, zlib returns
    // Z_BUF_ERROR, which raises FormatError. An empty source fails in the same way.
    while (Feed(coder, source, input) || status != Z_STREAM_END) {
        if (status == Z_STREAM_END) inflateReset(&coder);  // Several members may follow each other.
        status = Step(coder, inflate, Z_NO_FLUSH, target);
        if (status != Z_OK && status != Z_STREAM_END) throw FormatError("The data is not valid gzip.");
    }
}

}  // namespace Tavo::Extension::Gzip
