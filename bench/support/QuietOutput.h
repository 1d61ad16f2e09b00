#pragma once
// Sends standard output to /dev/null for its scope, so that a session's printed lines during a benchmark's
// setup do not break up the benchmark table.
//
//   { const bench::QuietOutput quiet; session.Start(); }   // prints nothing
//
// Main thread only; not nestable.

namespace bench {

class QuietOutput {
public:
    QuietOutput();
    ~QuietOutput();
    QuietOutput(const QuietOutput&) = delete;
    QuietOutput& operator=(const QuietOutput&) = delete;

private:
    int m_saved{-1};
};

} // namespace bench
