#pragma once

namespace frame {

// Which of its two looks a two-state toggle shows.
enum class Activation { Inactive, Active };

} // namespace frame
