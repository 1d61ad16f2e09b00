#pragma once
// Figures as ratios against a baseline measured in the same run, so that they say something on a machine
// shared with other work: each ratio names two benchmarks and is printed after all have run.
//
//   const bench::Ratio s_ratio{"tween update vs bare eased write", "BM_TweenUpdate", "BM_BareEasedWrite", 4.0};
//   // after the run: "ratio: tween update vs bare eased write = 2.91x (limit 4x)"
//
// Register ratios as static objects of the benchmark files; RatioReporter (BenchMain.cpp) collects the
// CPU time per iteration of every run and prints them. With --benchmark_repetitions each benchmark's
// fastest repetition counts. A ratio over its limit marks the run as failed.

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

class Ratio {
public:
    // a_limit 0: no limit, the ratio is only printed. With a_perCounter, the subject's excess over the
    // baseline is also printed per unit of that counter of the subject (per open canvas, per object).
    Ratio(std::string a_label, std::string a_subject, std::string a_baseline, double a_limit = 0.0,
          std::string a_perCounter = {});

    struct Entry {
        std::string m_label;
        std::string m_subject;
        std::string m_baseline;
        double m_limit{};
        std::string m_perCounter;
    };
    [[nodiscard]] static const std::vector<Entry>& All();
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& a_runs) override;
    // Prints every registered ratio whose two benchmarks ran; false when one exceeded its limit.
    bool PrintRatios() const;

private:
    struct Figures {
        double m_cpuTimePerIteration{};
        benchmark::UserCounters m_counters;
    };
    std::map<std::string, Figures, std::less<>> m_figures;
};

} // namespace bench
