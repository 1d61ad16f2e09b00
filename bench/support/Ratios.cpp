/*
 * Joins registered ratios with measured times by benchmark name. Static Ratio objects fill the
 * list before main, ReportRuns collects figures while the benchmarks run, and PrintRatios combines
 * the two, so it has to come last.
 */
#include "bench/support/Ratios.h"

#include <cstdio>

namespace bench {
namespace {

// Created on first use, so Ratio objects in other files can register whatever order their static
// initialisers run in.
std::vector<Ratio::Entry>& Entries() {
    static std::vector<Ratio::Entry> s_entries;
    return s_entries;
}

} // namespace

Ratio::Ratio(std::string a_label, std::string a_subject, std::string a_baseline, double a_limit,
             std::string a_perCounter) {
    Entries().push_back(
        {std::move(a_label), std::move(a_subject), std::move(a_baseline), a_limit, std::move(a_perCounter)});
}

const std::vector<Ratio::Entry>& Ratio::All() {
    return Entries();
}

void RatioReporter::ReportRuns(const std::vector<Run>& a_runs) {
    ConsoleReporter::ReportRuns(a_runs);
    for (const Run& run : a_runs) {
        // Leaves out failed runs and aggregates such as mean and median, which are not
        // measurements of their own.
        if (run.error_occurred || run.iterations <= 0 || run.run_type != Run::RT_Iteration) continue;
        // Of repetitions the fastest counts: other work on the machine only ever slows a run.
        const double cpuTime = run.GetAdjustedCPUTime();
        // Time and counters are replaced together, so they stem from the same run: times of 120,
        // 100 and 110 keep the second run's figures.
        const auto [kept, added] = m_figures.try_emplace(run.benchmark_name(), Figures{cpuTime, run.counters});
        if (!added && cpuTime < kept->second.m_cpuTimePerIteration) kept->second = {cpuTime, run.counters};
    }
}

bool RatioReporter::PrintRatios() const {
    bool withinLimits = true;
    for (const Ratio::Entry& entry : Ratio::All()) {
        const auto subject = m_figures.find(entry.m_subject);
        const auto baseline = m_figures.find(entry.m_baseline);
        if (subject == m_figures.end() || baseline == m_figures.end()) continue;
        const double base = baseline->second.m_cpuTimePerIteration;
        // Written as a negation so that NaN is skipped along with zero, before the division.
        if (!(base > 0.0)) continue;
        const double ratio = subject->second.m_cpuTimePerIteration / base;
        // A ratio equal to its limit still passes.
        const bool over = entry.m_limit > 0.0 && ratio > entry.m_limit;
        std::printf("ratio: %s = %.2fx", entry.m_label.c_str(), ratio);
        if (entry.m_limit > 0.0) std::printf(" (limit %.0fx%s)", entry.m_limit, over ? ", OVER THE LIMIT" : "");
        // With a subject of 500, a baseline of 200 and a counter of 3, the excess per unit is 100,
        // or 0.50x of the baseline.
        if (const auto per = subject->second.m_counters.find(entry.m_perCounter);
            !entry.m_perCounter.empty() && per != subject->second.m_counters.end() && per->second.value > 0.0)
            std::printf(", excess per %s %.0f ns (%.2fx of the baseline)", entry.m_perCounter.c_str(),
                        (subject->second.m_cpuTimePerIteration - base) / per->second.value,
                        (ratio - 1.0) / per->second.value);
        std::printf("\n");
        withinLimits = withinLimits && !over;
    }
    std::fflush(stdout);
    return withinLimits;
}

} // namespace bench
