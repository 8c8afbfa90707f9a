/*
 * Reads a WAV file into interleaved 16-bit samples. FromWav checks the file's header, finds the
 * format and data chunks by walking the file from the start for each, and passes the samples to
 * the constructor, which checks the channels and rate for every clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/base/bytes/ByteReader.h"

namespace Tavo::inline Engine {
namespace {

constexpr std::size_t FileHeaderSize = 12;

// Chunks may come in any order, with others between them. The loop has no end test of its own and
// leaves the bounds to ByteReader.
ByteReader FindChunk(std::string_view file, std::string_view id) {
    ByteReader chunks({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
    for (chunks.Skip(FileHeaderSize);;) {
        const bool isWanted = std::ranges::equal(chunks.Take(id.size()), id);
        const auto size = chunks.Read<std::uint32_t>();
        if (isWanted) return ByteReader(chunks.Take(size));
        // Chunks are padded to an even length, so one of 5 bytes takes up 6. The sum is made in
        // size_t, where the largest 32-bit size does not wrap.
        chunks.Skip(std::size_t{size} + size % 2);
    }
}

}  // namespace

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int frequency)
    : _samples(std::move(samples)), _channels(channels), _frequency(frequency) {
    if (channels < 1 || channels > 2 || frequency < 1)
        throw ArgumentError("A clip has one or two channels and a positive rate.");
    // Drops a partial frame: five stereo samples become four. The check above must come first, as
    // zero channels would divide by zero.
    _samples.resize(_samples.size() - _samples.size() % channels);
}

Shared<AudioClip> AudioClip::FromWav(std::string_view file) {
    // The length is tested first, since substr throws when it starts beyond the end.
    if (file.size() < FileHeaderSize || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE")
        throw FormatError("This is not a WAV file.");
    ByteReader format = FindChunk(file, "fmt ");
    const bool isPcm = format.Read<std::uint16_t>() == 1;
    const int channels = format.Read<std::uint16_t>();
    const int frequency = format.Read<std::int32_t>();
    // Skips the byte rate and the block size, which follow from the other values.
    const int bits = format.Skip(6).Read<std::uint16_t>();
    if (!isPcm || bits != 16) throw FormatError("Only 16-bit PCM sound can be read.");

    ByteReader data = FindChunk(file, "data");
    // An odd byte at the end is left out.
    std::vector<std::int16_t> samples(data.Remaining() / 2);
    for (std::int16_t& sample : samples) sample = data.Read<std::int16_t>();
    return MakeShared<AudioClip>(std::move(samples), channels, frequency);
}

}  // namespace Tavo::inline Engine
