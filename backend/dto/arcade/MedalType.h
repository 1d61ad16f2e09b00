#pragma once

namespace backend {

// A medal of an arcade level, in order of worth.
enum class MedalType : int {
    None = 0,
    Bronze = 1,
    Silver = 2,
    Gold = 3,
};

} // namespace backend
