// The linker sends the engine's GL calls here (see CMakeLists.txt), and each wrapper times the real call on the
// monotonic clock (see GlTime.h).

#include "benchmarks/support/GlTime.h"

#include <cstdint>
#include <ctime>

#include <GLES3/gl3.h>

namespace Tavo::Bench {
namespace {

bool isRasterising = true;
thread_local std::int64_t insideGlNanoseconds = 0;

std::int64_t Nanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

/// Adds the time of its own life to the thread's time inside GL.
class InsideGl {
public:
    InsideGl() = default;
    InsideGl(const InsideGl&) = delete;
    InsideGl& operator=(const InsideGl&) = delete;
    ~InsideGl() { insideGlNanoseconds += Nanoseconds() - _start; }

private:
    std::int64_t _start = Nanoseconds();
};

}  // namespace

double GlMilliseconds() { return static_cast<double>(insideGlNanoseconds) / 1e6; }

void SetRasterising(bool isOn) { isRasterising = isOn; }

}  // namespace Tavo::Bench

using Tavo::Bench::InsideGl;

extern "C" {

#define TIMED_GL(result, name, parameters, arguments) \
    decltype(::name) __real_##name;                   \
    result __wrap_##name parameters {                 \
        const InsideGl timed;                         \
        return __real_##name arguments;               \
    }
#include "benchmarks/support/GlCalls.def"
#undef TIMED_GL

decltype(::glDrawElementsInstanced) __real_glDrawElementsInstanced;
void __wrap_glDrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instances) {
    const InsideGl timed;
    if (Tavo::Bench::isRasterising) __real_glDrawElementsInstanced(mode, count, type, indices, instances);
}
}
