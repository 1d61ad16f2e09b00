#pragma once

namespace store {

// The store's categories; the same numbers are the category ids of every store item. None is the store
// before its first category is chosen.
enum class StoreCategory : int {
    None = -1,
    Dudid = 1,
    PowerUps = 2,
    Accessories = 3,
};

} // namespace store
