#pragma once
// The routes that code below the features asks for by name: the notification kinds check which screen is
// active by its route, so that they need no header of the feature that shows it.
//
//   if (navigator.ActiveRoute() == routes::HOME) BuildPanel();

#include <string_view>

namespace frame::routes {

inline constexpr std::string_view HOME{"Home"};
inline constexpr std::string_view RANKING{"Ranking"};
inline constexpr std::string_view PROFILE_MAIN{"ProfileMain"};
inline constexpr std::string_view RESULT_GAME{"ResultGame"};

} // namespace frame::routes
