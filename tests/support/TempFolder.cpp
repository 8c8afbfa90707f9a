/*
 * Makes a uniquely named folder under the system's temporary path, and deletes it with all its
 * content on destruction.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/base/Error.h"

namespace Tavo::Testing {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "furrow-XXXXXX";
    // mkdtemp writes the final name over the X's in place, so `pattern` is the real path only
    // after this call.
    if (!mkdtemp(pattern.data())) throw IOError("Cannot make " + pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name, std::string_view content) const {
    const auto file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempFolder::Read(const std::filesystem::path& name) const {
    std::ifstream file(_path / name, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace Tavo::Testing
