// SPDX-License-Identifier: GPL-3.0-or-later
// Oscilloscope trace synthesis and clipping, the logic behind every scope
// update. Target: a full 1001-sample trace synthesised in under 20 microseconds.
#include "instruments/scope_geometry.h"
#include "instruments/trace_synthesis.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

using namespace velmora;

namespace {

// A trace that stays mostly on screen at gain 10 (5 V per division): a
// filter-node ripple riding on a DC level, as a student would probe it.
Trace_inputs Inputs(int shape)
{
    Trace_inputs in;
    in.V_dc = 12.0;
    in.V_ac = 1.5;
    in.shape = shape;
    in.V_reg = 9.1;
    in.g = 10.0;
    in.ac_coupling = false;
    in.P_v = 10.0;
    in.P_h = 10.0;
    return in;
}

void BM_Synthesise_trace(benchmark::State& state)
{
    const Trace_inputs in = Inputs(static_cast<int>(state.range(0)));
    std::size_t samples = 0;
    for (auto _ : state) {
        std::vector<Trace_step> steps = Synthesise_trace(in);
        samples = steps.size();
        benchmark::DoNotOptimize(steps.data());
        benchmark::ClobberMemory();
    }
    state.counters["samples"] = static_cast<double>(samples);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(samples));
}
// Shape 1: a coarse sine (251 samples). Shape 12: the fine shape with the
// most arithmetic per sample (1001 samples, two sines for part of the cycle).
BENCHMARK(BM_Synthesise_trace)->Arg(1)->Arg(12)->Unit(benchmark::kMicrosecond);

// The whole polyline through the clipper, pen move by pen move, as the scope
// screen does it; the trace is synthesised once outside the loop.
void BM_Clip_trace(benchmark::State& state)
{
    const std::vector<Trace_step> steps = Synthesise_trace(Inputs(static_cast<int>(state.range(0))));
    std::vector<Scope_segment> segments;
    segments.reserve(steps.size());
    for (auto _ : state) {
        segments.clear();
        double x = 0, y = 0;
        for (const Trace_step& s : steps) {
            if (s.draw)
                if (const std::optional<Scope_segment> seg = Clip_scope_line(x, y, s.X, s.Y))
                    segments.push_back(*seg);
            x = s.X;
            y = s.Y;
        }
        benchmark::DoNotOptimize(segments.data());
        benchmark::ClobberMemory();
    }
    state.counters["segments"] = static_cast<double>(segments.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(steps.size()));
}
BENCHMARK(BM_Clip_trace)->Arg(1)->Arg(12)->Unit(benchmark::kMicrosecond);

// Synthesis and clipping together: what one scope update costs the logic.
void BM_Synthesise_and_clip(benchmark::State& state)
{
    const Trace_inputs in = Inputs(static_cast<int>(state.range(0)));
    std::vector<Scope_segment> segments;
    segments.reserve(1001);
    for (auto _ : state) {
        segments.clear();
        double x = 0, y = 0;
        for (const Trace_step& s : Synthesise_trace(in)) {
            if (s.draw)
                if (const std::optional<Scope_segment> seg = Clip_scope_line(x, y, s.X, s.Y))
                    segments.push_back(*seg);
            x = s.X;
            y = s.Y;
        }
        benchmark::DoNotOptimize(segments.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Synthesise_and_clip)->Arg(1)->Arg(12)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
