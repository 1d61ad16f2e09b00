// One frame of many playing tweens, against the bare loop that writes the same eased values: the ratio of the
// two is what the engine's bookkeeping (handles, loops, callbacks, liveness) costs per tween and frame.

#include <vector>

#include <benchmark/benchmark.h>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenEngine.h"
#include "bench/support/Ratios.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

void BareEasedWrites(benchmark::State& a_state) {
    std::vector<float> values(static_cast<std::size_t>(a_state.range(0)));
    double time = 0.0;
    for (auto _ : a_state) {
        time += FRAME;
        const float t = static_cast<float>(time - static_cast<int>(time));
        for (float& value : values)
            value = engine::tween::Easing::Evaluate(engine::tween::Ease::OutQuad, t) * 10.0f;
        benchmark::DoNotOptimize(values.data());
    }
}

void EngineUpdate(benchmark::State& a_state) {
    engine::tween::TweenEngine tweens;
    std::vector<float> values(static_cast<std::size_t>(a_state.range(0)));
    for (float& value : values)
        tweens.To([&value] { return value; }, [&value](float a_v) { value = a_v; }, 10.0f, 1.0f).SetLoops(-1);
    for (auto _ : a_state) {
        tweens.Update(FRAME, FRAME);
        benchmark::DoNotOptimize(values.data());
    }
}

void SequenceTimers(benchmark::State& a_state) {
    engine::tween::TweenEngine tweens;
    int fired = 0;
    for (int i = 0; i < a_state.range(0); ++i)
        tweens.NewSequence().AppendInterval(0.1f).AppendCallback([&fired] { ++fired; }).SetLoops(-1);
    for (auto _ : a_state) {
        tweens.Update(FRAME, FRAME);
        benchmark::DoNotOptimize(fired);
    }
}

} // namespace

BENCHMARK(BareEasedWrites)->Arg(100)->Arg(1000);
BENCHMARK(EngineUpdate)->Arg(100)->Arg(1000);
BENCHMARK(SequenceTimers)->Arg(100)->Arg(1000);

namespace {

const bench::Ratio TWEENS{"1000 tweens per update vs 1000 bare eased writes", "EngineUpdate/1000",
                          "BareEasedWrites/1000", 4.0};

} // namespace
