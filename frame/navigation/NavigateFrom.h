#pragma once

namespace frame {

// Where a screen was opened from; screens use it to decide where their back action leads.
enum class NavigateFrom : int {
    Undefined = 0,
    Home = 1,
    House = 2,
    Ranking = 3,
    Arcade = 4,
    Shop = 5,
    Wallet = 6,
    Profile = 7,
    Defense = 8,
    Tournament = 9,
    Notification = 10,
    Merchandising = 11,
};

} // namespace frame
