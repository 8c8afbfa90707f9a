#include "framework/runtime/util/CompressUtil.h"

#include "engine/base/io/FileStream.h"
#include "engine/base/numbers/Guid.h"
#include "framework/extension/io/Gzip.h"

namespace Tavo::Util::CompressUtil {
namespace {

namespace Gzip = Extension::Gzip;

void Convert(void (*code)(Stream&, Stream&), const FileInfo& source, const std::filesystem::path& target) {
    FileStream input(source.Path(), FileMode::Read);
    FileInfo draft(target.parent_path() / ('.' + Guid::NewGuid().ToString("N")));
    try {
        FileStream output(draft.Path(), FileMode::Create);
        code(input, output);
        draft.MoveOver(target);
    } catch (...) {
        draft.Delete();
        throw;
    }
}

}  // namespace

Bytes Compress(ByteSpan inputBytes) { return Gzip::Compress(inputBytes); }

Bytes Decompress(ByteSpan inputBytes) { return Gzip::Decompress(inputBytes); }

void Compress(const FileInfo& fileToCompress) {
    const std::filesystem::path& path = fileToCompress.Path();
    if (path.filename().string().starts_with('.') || path.extension() == ".gz") return;
    Convert(Gzip::Compress, fileToCompress, path.string() + ".gz");
}

void Decompress(const FileInfo& fileToDecompress) {
    std::filesystem::path target = fileToDecompress.Path();
    if (!target.has_extension()) throw ArgumentError(target.string() + " has no extension to remove.");
    Convert(Gzip::Decompress, fileToDecompress, target.replace_extension());
}

void Compress(const DirectoryInfo& dir) {
    for (const FileInfo& file : dir.GetFiles()) Compress(file);
}

void Decompress(const DirectoryInfo& dir) {
    for (const FileInfo& file : dir.GetFiles()) Decompress(file);
}

}  // namespace Tavo::Util::CompressUtil
