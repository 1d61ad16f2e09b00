#pragma once
// Prints "screen: <route>" for every screen the game's navigator opens, and answers which route is
// showing for `expect screen`.
//
//   ScreenLog::Install(a_session.Output());          // the "game" start-up step
//   a_session.Expect(ScreenLog::ActiveRoute() == "Home", "screen Home");
//
// Installed once for the player's run; the navigator it listens to lives as long. Main thread only.

#include <optional>
#include <string>

namespace app {

class PlayerOutput;

class ScreenLog {
public:
    ScreenLog() = delete;

    static void Install(PlayerOutput& a_output);
    // The route of the screen showing now; nothing before the first one, or once it is gone.
    [[nodiscard]] static std::optional<std::string> ActiveRoute();
};

} // namespace app
