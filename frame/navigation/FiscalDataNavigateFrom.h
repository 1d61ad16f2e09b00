#pragma once

namespace frame {

// Where the fiscal-data form was opened from, which is where it returns.
enum class FiscalDataNavigateFrom : int {
    Undefined = 0,
    Wallet = 1,
    ProfieleEdit = 2,
};

} // namespace frame
