#pragma once

namespace store {

// How far the backend has got with validating the player's fiscal data.
enum class FiscalDataStatus : int {
    Unespecified = 0,
    InProcess = 1,
    Validated = 2,
    Error = 3,
};

} // namespace store
