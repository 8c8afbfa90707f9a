/*
 * Compares the cost of sending one number to a hundred listeners through the event system with
 * that of emitting it through a sigc++ signal. Building an Audience registers the same counters in
 * all three ways, so each benchmark or figure makes one first and then sends to the kind it wants.
 * The two event values keep the callable and the method listeners apart.
 */
#include <benchmark/benchmark.h>
#include <sigc++/functors/mem_fun.h>
#include <sigc++/signal.h>

#include "benchmarks/support/Allocations.h"
#include "benchmarks/support/Figure.h"
#include "framework/runtime/events/Sirrel.h"

namespace Tavo::Bench {
namespace {

namespace Sirrel = Events::Sirrel;

enum class Event { ByCallable, ByMethod };

class Counter : public Object {
public:
    void Add(int amount) { _total += amount; }
    // The callable form gets the whole argument list and unpacks the number itself, while Add
    // takes a plain int.
    void AddFirst(Arguments args) { _total += args[0].As<int>(); }

    static void Describe(TypeBuilder<Counter>& type) { type.Method("Add", &Counter::Add); }

private:
    long long _total = 0;
};

/// A hundred listeners that each take one number: as callables, as described methods, and as slots of a plain signal.
struct Audience {
    // Listeners and slots hold the addresses of these elements, so an Audience has to stay where
    // it was built.
    std::array<Counter, 100> Counters;
    sigc::signal<void(int)> Signal;

    Audience() {
        for (Counter& counter : Counters) {
            Sirrel::Listen(Event::ByCallable, {&counter, &Counter::AddFirst});
            Sirrel::Listen(Event::ByMethod, &counter, TypeOf<Counter>().FindMethod("Add"));
            Signal.connect(sigc::mem_fun(counter, &Counter::Add));
        }
    }
    // The dispatcher outlives the Audience, and its listeners point into Counters. Left
    // registered, they would dangle, and the next Audience would come on top of them. The signal
    // needs no such step, as it is destroyed together with the counters.
    ~Audience() { Events::EventManager::GetDispatcher<Event>().RemoveAllListener(); }
};

void Dispatch(benchmark::State& state, Event event) {
    const Audience audience;
    for (auto _ : state) Sirrel::Dispatch(event, 1);
}
BENCHMARK_CAPTURE(Dispatch, ToCallables, Event::ByCallable);
BENCHMARK_CAPTURE(Dispatch, ToMethods, Event::ByMethod);

void SigcEmit(benchmark::State& state) {
    const Audience audience;
    for (auto _ : state) audience.Signal.emit(1);
}
BENCHMARK(SigcEmit);

/// The slower of the two kinds of handler counts.
const Figure VersusSigc("events_vs_sigc", [] {
    const Audience audience;
    const auto ratio = [&](Event event) {
        return TimeRatio([=] { Sirrel::Dispatch(event, 1); }, [&] { audience.Signal.emit(1); });
    };
    return std::max(ratio(Event::ByCallable), ratio(Event::ByMethod));
});

// One run sends both kinds, so the figure covers 200 dispatches, counted after 200 others have
// warmed things up.
const Figure Allocations("warm_allocations", [] {
    const Audience audience;
    return WarmAllocations([] {
        Sirrel::Dispatch(Event::ByCallable, 1);
        Sirrel::Dispatch(Event::ByMethod, 1);
    });
});

}  // namespace
}  // namespace Tavo::Bench
