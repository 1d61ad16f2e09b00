#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace frame {

class INavigator;
class LoadedScene;

// Tells a sink the route of every screen the navigator opens, and remembers the last one.
//
//   ActiveScreenReporter reporter(navigator, [&output](std::string_view a_route) { output.Line("screen", a_route); });
//   navigator.Home(NavigateFrom::Undefined);      // the sink hears "Home"
//
// It listens from its construction until it is destroyed; the navigator must outlive it. Main thread only.
class ActiveScreenReporter {
public:
    using Sink = std::function<void(std::string_view)>;

    ActiveScreenReporter(INavigator& a_navigator, Sink a_sink);
    ~ActiveScreenReporter();
    ActiveScreenReporter(const ActiveScreenReporter&) = delete;
    ActiveScreenReporter& operator=(const ActiveScreenReporter&) = delete;

    // The route of the last screen opened, or nothing before the first.
    [[nodiscard]] const std::optional<std::string>& LastRoute() const noexcept { return m_lastRoute; }

private:
    void OnScreenChanged(const LoadedScene* a_previous, const LoadedScene& a_current);

    INavigator& m_navigator;
    Sink m_sink;
    std::optional<std::string> m_lastRoute{};
};

} // namespace frame
