/*
 * Puts a hint under the game's view and keeps count of its showings under the caller's key, so
 * hints with different keys are counted apart.
 */
#include "tapgame/defences/DefenseHint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/storage/Preferences.h"
#include "tapgame/frame/TapperModel.h"

namespace tapgame {

engine::SceneObject* DefenseHint::Show(const engine::Template* a_hint, std::string_view a_key,
                                       const TapperModel& a_game) {
    engine::Transform* view = a_game.ViewTransform();
    if (a_hint == nullptr || view == nullptr) return nullptr;
    const int shown = engine::Preferences::GetInt(a_key, 0);
    // Stored counts 0, 1 and 2 let the hint through; 3 stops it.
    if (shown > MAX_SHOWN_COUNT) return nullptr;
    engine::SceneObject& hint = engine::Instantiate(*a_hint, &view->Object());
    engine::Preferences::SetInt(a_key, shown + 1);
    return &hint;
}

} // namespace tapgame
