/*
 * Adds up the time the phone is upright, frame by frame, and destroys its object past the limit or
 * on the OK button.
 */
#include "home/widgets/InfoMoveToExploreUIComponent.h"

#include "arcade/minigames/MobilePosition.h"
#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"

namespace home {

void InfoMoveToExploreUIComponent::OnFirstRun() {
    if (engine::ui::Button* ok = m_ok.Get())
        ok->OnClick().AddListener(engine::Delegate<>::Bind<&InfoMoveToExploreUIComponent::Close>(*this));
}

void InfoMoveToExploreUIComponent::OnFrame() {
    if (!arcade::MobilePosition::MobileIsStanding(MOBILE_STANDING_SENSIBILITY)) return;
    m_timeStanding += engine::Time::DeltaTime();
    // Three seconds upright, a pause, then 2.1 more make 5.1 and close it.
    if (m_timeStanding > STANDING_SECONDS) Close();
}

void InfoMoveToExploreUIComponent::Close() {
    engine::Destroy(Object());
}

} // namespace home
