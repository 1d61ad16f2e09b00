#pragma once

namespace store {

// The store's categories; the same numbers are the category ids of every store item.
enum class StoreCategory : int {
    Dudid = 1,
    PowerUps = 2,
    Accessories = 3,
};

} // namespace store
