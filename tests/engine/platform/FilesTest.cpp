/*
 * Checks that a write which fails midway throws, keeps the previous content and leaves no extra
 * file behind.
 */
#include "engine/platform/system/Files.h"

#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/base/Error.h"
#include "tests/support/TempFolder.h"

namespace Tavo {
namespace {

TEST(Files, AFailedWriteLeavesTheOldContentAndNoLitter) {
    const Testing::TempFolder folder;
    const auto file = folder.Path() / "save";
    EXPECT_THROW(Files::ReadAll(file), IOError);
    const std::string old(100'000, '\0');
    Files::WriteAll(file, old);

    // The signal's default action would end the process; ignored, it lets the write past ten bytes
    // fail with an error that can be thrown.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{10, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_THROW(Files::WriteAll(file, "more than ten bytes"), IOError);
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(Files::ReadAll(file), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
}  // namespace Tavo
