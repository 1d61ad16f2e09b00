/*
 * Flushes stdio before each switch of the descriptor, so text buffered earlier still reaches the
 * real output and text printed in between is dropped.
 */
#include "bench/support/QuietOutput.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace bench {

QuietOutput::QuietOutput() {
    std::fflush(stdout);
    m_saved = ::dup(STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
}

QuietOutput::~QuietOutput() {
    std::fflush(stdout);
    if (m_saved < 0) return;
    ::dup2(m_saved, STDOUT_FILENO);
    ::close(m_saved);
}

} // namespace bench
