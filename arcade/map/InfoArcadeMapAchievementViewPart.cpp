/*
 * Ties the accept action to the component's lifetime; a missing button or an empty function adds
 * no listener.
 */
#include "arcade/map/InfoArcadeMapAchievementViewPart.h"

namespace arcade {
void InfoArcadeMapAchievementViewPart::CommonSetting(const std::function<void()>& a_accept) {
    if (engine::ui::Button* ok = Ok.Get(); ok != nullptr && a_accept)
        ok->OnClick().AddListener(GetLifetime(), a_accept);
}

} // namespace arcade
