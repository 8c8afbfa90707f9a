/*
 * Times how fast three parsers turn the same generated JSON text into a tree. Document makes the
 * text on first use and keeps it for the life of the process, and ParseJson reports the speed in
 * bytes per second. The summary figure reuses two of the parse functions as work and baseline.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>

#include "benchmarks/support/Figure.h"
#include "engine/base/random/RandomSource.h"
#include "framework/data/json/nodes/JToken.h"

namespace Tavo::Bench {
namespace {

/// A little over 1 MB of records like the game's own.
const std::string& Document() {
    static const std::string document = [] {
        // A fixed seed gives the same text in each process, so that results can be compared.
        RandomSource random(1);
        std::string text = "[";
        for (int i = 0; text.size() < (1 << 20); ++i)
            text += fmt::format(
                R"({{"Key":"WorldBlockInfo_01_{}","Index":{},"Phase":{},"Progress":{:.6f},"IsUnlock":{},"Seed":null,)"
                R"("Note":"sown \"late\" \u00E9t\u00E9","Stack":[{},{},{},{}],"Cost":{{"Coin":{:.2f},"Diamond":{}}}}},)",
                i, i, random.Next(5) * 10, random.NextDouble(), random.Next(2) == 1, random.Next(100), random.Next(100),
                random.Next(100), random.Next(), random.NextDouble() * 1e4, random.Next(50));
        // Each record ends in a comma, and the last comma becomes the closing bracket. The loop
        // runs at least once, as "[" is far below the size limit, so the opening bracket is never
        // the character replaced.
        text.back() = ']';
        return text;
    }();
    return document;
}

// Each builds the whole tree and frees it again.
void WithNodes() { benchmark::DoNotOptimize(Data::Json::JToken::Parse(Document())->Count()); }
void WithNlohmann() { benchmark::DoNotOptimize(nlohmann::json::parse(Document()).size()); }
void WithRapidJson() { benchmark::DoNotOptimize(rapidjson::Document().Parse(Document().c_str()).Size()); }

void ParseJson(benchmark::State& state, void (*parse)()) {
    // Asking for the size also builds the text before the timed loop, so the first iteration does
    // not pay for it.
    const auto size = std::ssize(Document());
    for (auto _ : state) parse();
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK_CAPTURE(ParseJson, Nodes, WithNodes);
BENCHMARK_CAPTURE(ParseJson, Nlohmann, WithNlohmann);
BENCHMARK_CAPTURE(ParseJson, RapidJson, WithRapidJson);

// The text is generated during the first baseline call, which only settles the run count, so it is
// in none of the compared rounds.
const Figure VersusNlohmann("json_vs_nlohmann", [] { return TimeRatio(WithNodes, WithNlohmann); });

}  // namespace
}  // namespace Tavo::Bench
