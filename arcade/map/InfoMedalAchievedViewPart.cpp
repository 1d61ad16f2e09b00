/*
 * Handles button and animator independently, so a panel lacking one still gets the other; the
 * medal index reaches the animator unchanged.
 */
#include "arcade/map/InfoMedalAchievedViewPart.h"

namespace arcade {

void InfoMedalAchievedViewPart::Init(const std::function<void()>& a_accept, int a_medalIndex) {
    if (engine::ui::Button* ok = Ok.Get(); ok != nullptr && a_accept)
        ok->OnClick().AddListener(GetLifetime(), a_accept);
    if (engine::Animator* animator = Anim.Get()) animator->SetInteger(MEDAL_INDEX, a_medalIndex);
}

} // namespace arcade
