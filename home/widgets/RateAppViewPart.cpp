/*
 * Wires the prompt's two buttons so that either answer goes to the model, removes the prompt's
 * object and sends its own analytics event. A button left unset is skipped, so that answer cannot
 * be given.
 */
#include "home/widgets/RateAppViewPart.h"

#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "frame/analytics/MyAnalytics.h"

namespace home {

void RateAppViewPart::OnFirstRun() {
    if (engine::ui::Button* yes = m_yesButton.Get())
        yes->OnClick().AddListener(engine::Delegate<>::Bind<&RateAppViewPart::OnYes>(*this));
    if (engine::ui::Button* later = m_noButton.Get())
        later->OnClick().AddListener(engine::Delegate<>::Bind<&RateAppViewPart::OnLater>(*this));
}

void RateAppViewPart::OnYes() {
    Model().RateUsYes();
    engine::Destroy(Object());
    frame::MyAnalytics::Torneo()[frame::TorneoAction::BotonSiValorarApp].Send();
}

void RateAppViewPart::OnLater() {
    Model().RateUsLater();
    engine::Destroy(Object());
    frame::MyAnalytics::Torneo()[frame::TorneoAction::BotonAhoranoValorarApp].Send();
}

} // namespace home
