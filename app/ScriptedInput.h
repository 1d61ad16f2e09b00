#pragma once
// The input a script gives: keys for now. Until the engine's input system plugs in its sink, keys are
// only recorded, so that scripts written today keep working when they start to matter.
//
//   a_session.Input().SetKeySink([&input](std::string_view a_key) { input.PressKey(KeyFromName(a_key)); });
//   a_session.Input().PressKey("back");        // from the `key` command
//   a_session.Input().RecordedKeys();          // {"back"} while no sink is set
//
// Key names are the script's: back, return, backspace, escape, up, down, left, right, space, tab.
// One per player; main thread only.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class ScriptedInput {
public:
    using KeySink = std::function<void(std::string_view a_key)>;

    static constexpr std::array<std::string_view, 10> KEY_NAMES{"back", "return", "backspace", "escape", "up",
                                                                 "down", "left",   "right",     "space",  "tab"};

    void SetKeySink(KeySink a_sink) { m_keySink = std::move(a_sink); }
    void PressKey(std::string_view a_key);
    [[nodiscard]] const std::vector<std::string>& RecordedKeys() const noexcept { return m_recordedKeys; }

private:
    KeySink m_keySink{};
    std::vector<std::string> m_recordedKeys{};
};

} // namespace app
