/*
 * Converts between image files and `Bitmap`. Decoding picks a decoder by the first bytes, checks
 * the size in the header, and only then unpacks into RGBA rows from the bottom up. PNG and EXR are
 * encoded from a packed copy with the top row first, while JPG and TGA take the rows in the order
 * in which the bitmap holds them. Bad input throws FormatError, and a failing encoder library
 * InvalidOperationError.
 */
#include "engine/render/image/ImageCodec.h"

#include <cstdlib>
#include <memory>

#include <fmt/format.h>
#include <png.h>
#include <tinyexr.h>
#include <turbojpeg.h>

#include "engine/base/Error.h"

namespace Tavo::inline Engine::ImageCodec {
namespace {

using JpegHandle = std::unique_ptr<void, decltype(&tjDestroy)>;

/// A few bytes of header can claim any size, so the claim is checked before memory is taken for it.
Bitmap BitmapOfClaimedSize(std::int64_t width, std::int64_t height) {
    // This is 67,108,864 pixels, or 256 MiB at four bytes each. 8192 x 8192 just passes, while
    // `MaxSide` alone would let through four times as much.
    constexpr std::int64_t maxPixels = 1 << 26;
    // The sides are compared as 64-bit numbers, so a PNG width beyond the range of int is still
    // caught. The product comes last, when both sides are known to be small.
    if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::MaxSide || width * height > maxPixels)
        throw FormatError(fmt::format("The image claims to be {} x {} pixels.", width, height));
    return {static_cast<int>(width), static_cast<int>(height)};
}

Bitmap DecodePng(ByteSpan bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // Frees what libpng holds on every way out, also when a check or the size test throws.
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&png, png_image_free);
    const auto check = [&png](int succeeded) {
        if (!succeeded) throw FormatError(fmt::format("The PNG is damaged: {}", png.message));
    };
    check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
    Bitmap image = BitmapOfClaimedSize(png.width, png.height);
    // The file's own format has to be read here, before the next line replaces it with the one
    // that is asked for.
    image.HasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_RGBA;
    // The negative stride makes libpng store the bottom row first, as `Bitmap` wants. It counts
    // channels: a width of 100 gives -400.
    check(png_image_finish_read(&png, nullptr, image.Pixels.data(), -image.Width * 4, nullptr));
    return image;
}

Bitmap DecodeJpg(ByteSpan bytes) {
    const JpegHandle jpeg(tjInitDecompress(), tjDestroy);
    const auto check = [&jpeg](int status) {
        if (status != 0) throw FormatError(fmt::format("The JPG is damaged: {}", tjGetErrorStr2(jpeg.get())));
    };
    int width = 0, height = 0, subsampling = 0, colorSpace = 0;
    check(tjDecompressHeader3(jpeg.get(), bytes.data(), bytes.size(), &width, &height, &subsampling, &colorSpace));
    Bitmap image = BitmapOfClaimedSize(width, height);
    // A JPG has no alpha. The fourth byte of each pixel is only filled in as opaque.
    image.HasAlpha = false;
    // A pitch of 0 means rows without padding. The scan limit stops a small progressive file that
    // holds very many scans from taking very long to decode.
    check(tjDecompress2(jpeg.get(), bytes.data(), bytes.size(), reinterpret_cast<std::uint8_t*>(image.Pixels.data()),
                        width, 0, height, TJPF_RGBA, TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS));
    return image;
}

int ChannelCount(const Bitmap& image) { return image.HasAlpha ? 4 : 3; }

// Packs the pixels without padding, top row first, in three or four bytes each. A 2 x 2 image
// without alpha gives 12 bytes, beginning with `Pixels[2]`.
Bytes TopDownChannels(const Bitmap& image) {
    Bytes channels(image.Pixels.size() * ChannelCount(image));
    std::uint8_t* out = channels.data();
    for (int y = image.Height - 1; y >= 0; --y) {
        const Color32* row = image.Pixels.data() + static_cast<std::size_t>(y) * image.Width;
        for (const Color32* pixel = row; pixel != row + image.Width; ++pixel) {
            *out++ = pixel->R;
            *out++ = pixel->G;
            *out++ = pixel->B;
            if (image.HasAlpha) *out++ = pixel->A;
        }
    }
    return channels;
}

}  // namespace

Bitmap Decode(ByteSpan bytes) {
    // The length is tested first, because the comparison reads eight bytes. The signature only
    // chooses the decoder, and damage after it is found there.
    if (bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0) return DecodePng(bytes);
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return DecodeJpg(bytes);
    throw FormatError("The image is neither a PNG nor a JPG.");
}

Bytes EncodePng(const Bitmap& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.Width;
    png.height = image.Height;
    png.format = image.HasAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;  // Work masks are saved during play.
    // This is an upper bound. The write replaces `size` with the length it used, and the buffer is
    // then cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, TopDownChannels(image).data(), 0, nullptr))
        throw InvalidOperationError(fmt::format("Cannot encode a PNG: {}", png.message));
    bytes.resize(size);
    return bytes;
}

Bytes EncodeJpg(const Bitmap& image, int quality) {
    const JpegHandle jpeg(tjInitCompress(), tjDestroy);
    // The bound holds only for the same subsampling as in the call below. With TJFLAG_NOREALLOC
    // the library writes into `bytes` and never swaps `out` for a buffer of its own, so the two
    // must be kept in step.
    unsigned long size = tjBufSize(image.Width, image.Height, TJSAMP_444);
    Bytes bytes(size);
    std::uint8_t* out = bytes.data();
    if (tjCompress2(jpeg.get(), reinterpret_cast<const std::uint8_t*>(image.Pixels.data()), image.Width, 0,
                    image.Height, TJPF_RGBA, &out, &size, TJSAMP_444, Mathf::Clamp(quality, 1, 100),
                    TJFLAG_BOTTOMUP | TJFLAG_NOREALLOC) != 0)
        throw InvalidOperationError(fmt::format("Cannot encode a JPG: {}", tjGetErrorStr2(jpeg.get())));
    bytes.resize(size);
    return bytes;
}

Bytes EncodeTga(const Bitmap& image) {
    constexpr std::uint8_t uncompressedTrueColor = 2;
    // The first 12 of the header's 18 bytes are zero except for the type: no name, no colour map,
    // origin at 0.
    Bytes bytes(12);
    bytes[2] = uncompressedTrueColor;
    const int alphaBits = image.HasAlpha ? 8 : 0;
    // Sizes go low byte first, so a width of 300 becomes 44 and then 1. The last byte holds the
    // alpha bits, and its clear origin bits mean that the bottom row comes first, so the pixels
    // need no flipping.
    for (int field : {image.Width, image.Width >> 8, image.Height, image.Height >> 8, 24 + alphaBits, alphaBits})
        bytes.push_back(static_cast<std::uint8_t>(field));
    for (const Color32 pixel : image.Pixels) {
        for (std::uint8_t channel : {pixel.B, pixel.G, pixel.R}) bytes.push_back(channel);
        if (image.HasAlpha) bytes.push_back(pixel.A);
    }
    return bytes;
}

Bytes EncodeExr(const Bitmap& image) {
    // The format wants one plane for each channel, in the alphabetical order of their names.
    const int count = ChannelCount(image);
    const Bytes levels = TopDownChannels(image);
    std::vector<std::vector<float>> planes(count);
    std::vector<std::uint8_t*> planeStarts;
    std::vector<EXRChannelInfo> channels(count);
    for (int plane = 0; plane < count; ++plane) {
        // Counting backwards through RGBA gives the alphabetical order: A, B, G, R with alpha, and
        // B, G, R without.
        const int channel = count - 1 - plane;
        channels[plane].name[0] = "RGBA"[channel];
        // Each plane takes every `count`-th byte, starting at its own channel.
        for (std::size_t at = channel; at < levels.size(); at += count) planes[plane].push_back(levels[at] / 255.0f);
        // The pointer stays valid because this plane is now full and the outer vector already has
        // its final size.
        planeStarts.push_back(reinterpret_cast<std::uint8_t*>(planes[plane].data()));
    }
    std::vector<int> givenTypes(count, TINYEXR_PIXELTYPE_FLOAT);
    std::vector<int> storedTypes(count, TINYEXR_PIXELTYPE_HALF);

    EXRHeader header;
    InitEXRHeader(&header);
    header.num_channels = count;
    // The header and the image only borrow these arrays from the local vectors, which must outlive
    // the save.
    header.channels = channels.data();
    header.pixel_types = givenTypes.data();
    header.requested_pixel_types = storedTypes.data();
    header.compression_type = TINYEXR_COMPRESSIONTYPE_ZIP;
    EXRImage exr;
    InitEXRImage(&exr);
    exr.num_channels = count;
    exr.images = planeStarts.data();
    exr.width = image.Width;
    exr.height = image.Height;

    std::uint8_t* memory = nullptr;
    const std::size_t size = SaveEXRImageToMemory(&exr, &header, &memory, nullptr);
    // The library allocates the result with malloc. Taking it over before the size test frees it
    // on the failing path too, and after the copy on return.
    const std::unique_ptr<std::uint8_t, decltype(&std::free)> release(memory, std::free);
    if (size == 0) throw InvalidOperationError("Cannot encode an EXR.");
    return {memory, memory + size};
}

}  // namespace Tavo::inline Engine::ImageCodec
