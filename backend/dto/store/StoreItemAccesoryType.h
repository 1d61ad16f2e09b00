#pragma once

namespace backend {

// The slot an accessory fills, numbered as its store sub-category in category 3.
enum class StoreItemAccesoryType : int {
    Pet = 1,
    Top = 2,
    Bottom = 3,
};

} // namespace backend
