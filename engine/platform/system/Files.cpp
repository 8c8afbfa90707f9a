/*
 * Reads and replaces whole files through raw descriptors. A write goes to a temporary file first,
 * is synced, and only then renamed over the target, so the order of those steps is what keeps the
 * old content intact until the new is complete.
 */
#include "engine/platform/system/Files.h"

#include <array>
#include <atomic>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/platform/system/FileHandle.h"

namespace Tavo::inline Engine::Files {

namespace {

IOError LastError(std::string_view action, const std::filesystem::path& file) {
    // Read before anything else here can change errno.
    const std::string reason = std::generic_category().message(errno);
    return IOError(fmt::format("Cannot {} {}: {}.", action, file.string(), reason));
}

bool WriteAndSync(const FileHandle& handle, std::string_view content) {
    // One write may take only part of the content: if 4 of 10 bytes go, the next round starts at
    // the fifth. An interrupted call is repeated.
    while (!content.empty()) {
        const ssize_t count = write(handle.Descriptor(), content.data(), content.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) content.remove_prefix(count);
    }
    return fsync(handle.Descriptor()) == 0;
}

}  // namespace

std::string ReadAll(const std::filesystem::path& file) {
    const FileHandle handle(file, O_RDONLY);
    if (!handle) throw LastError("read", file);
    std::string content;
    std::array<char, 1 << 16> block;
    while (const ssize_t count = read(handle.Descriptor(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) throw LastError("read", file);
        if (count > 0) content.append(block.data(), count);
    }
    return content;
}

void WriteAll(const std::filesystem::path& file, std::string_view content) {
    static std::atomic<unsigned> writes = 0;
    // The process number and the counter keep simultaneous writers apart, and staying in the
    // target's folder lets the rename replace it in one step.
    const std::string temporary = fmt::format("{}.{}-{}.tmp", file.string(), getpid(), writes++);
    const FileHandle handle(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!handle || !WriteAndSync(handle, content) || rename(temporary.c_str(), file.c_str()) != 0) {
        // Built before unlink, which may overwrite errno.
        const IOError error = LastError("write", file);
        unlink(temporary.c_str());
        throw error;
    }
    // The new name is on the disk only once its folder is.
    if (const FileHandle folder(std::filesystem::absolute(file).parent_path(), O_RDONLY); folder)
        fsync(folder.Descriptor());
}

}  // namespace Tavo::inline Engine::Files
