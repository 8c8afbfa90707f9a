/*
 * Runs the benchmarks or, when `--summary` is the first argument, prints the figures instead,
 * limited to a name prefix if one follows.
 */
#include <cstdlib>
#include <string_view>

#include <benchmark/benchmark.h>

#include "benchmarks/support/Figure.h"
#include "benchmarks/support/RunningEngine.h"

int main(int argc, char** argv) {
    if (argc >= 2 && argv[1] == std::string_view("--summary"))
        return Tavo::Bench::PrintSummary(argc > 2 ? argv[2] : "") ? EXIT_SUCCESS : EXIT_FAILURE;

    // Initialize takes the flags it knows out of argv, so whatever remains is unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Tavo::Bench::ReleaseEngine();
    return EXIT_SUCCESS;
}
