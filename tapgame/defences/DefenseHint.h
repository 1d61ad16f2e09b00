#pragma once

#include <memory>
#include <string_view>

namespace engine {
class SceneObject;
class Template;
} // namespace engine

namespace tapgame {

class TapperModel;

// A hint a defence shows the player the first three times on a device: a counter in the preference
// store, raised by one each time the hint is shown.
//
//   m_hint = DefenseHint::Show(m_hintTemplate.get(), "InfoShakeToUnHook", game);   // null once shown enough
//
// Main thread only.
class DefenseHint {
public:
    // The hint shows while its counter is at most this.
    static constexpr int MAX_SHOWN_COUNT = 2;

    DefenseHint() = delete;

    // The hint under the game's view when its counter allows it, counted; null, counting nothing, when
    // it does not, when the template never arrived or while the game has no view.
    [[nodiscard]] static engine::SceneObject* Show(const engine::Template* a_hint, std::string_view a_key,
                                                   const TapperModel& a_game);
};

} // namespace tapgame
