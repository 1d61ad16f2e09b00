#pragma once

namespace backend {

// The state of a settled participation; the backend reports only finished ones.
enum class TapperParticipationStatus : int {
    Finished = 1,
};

} // namespace backend
