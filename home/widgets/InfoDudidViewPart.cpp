/*
 * Connects the Dudid panel's widgets to its shared model. The first run subscribes to the model,
 * binds the buttons and draws the current number; after that each OnUpdateInfo redraws it through
 * SetDudidData. Button handlers either toggle the sub-panel here or pass the request to the model.
 */
#include "home/widgets/InfoDudidViewPart.h"

#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/utils/StringExtensions.h"

namespace home {
namespace {

template <auto Method> void Bind(const engine::Ref<engine::ui::Button>& a_button, InfoDudidViewPart& a_panel) {
    if (engine::ui::Button* button = a_button.Get())
        button->OnClick().AddListener(engine::Delegate<>::Bind<Method>(a_panel));
}

void ShowMoreDudid(const engine::Ref<engine::SceneObject>& a_subPanel, bool a_shown) {
    if (engine::SceneObject* subPanel = a_subPanel.Get()) subPanel->SetActive(a_shown);
}

} // namespace

void InfoDudidViewPart::OnFirstRun() {
    Model().OnUpdateInfo().Add(engine::Delegate<>::Bind<&InfoDudidViewPart::SetDudidData>(*this));
    Bind<&InfoDudidViewPart::OnClose>(m_close, *this);
    Bind<&InfoDudidViewPart::OnMoreDudid>(m_moreDudid, *this);
    Bind<&InfoDudidViewPart::OnBack>(m_back, *this);
    Bind<&InfoDudidViewPart::OnArcade>(m_arcade, *this);
    Bind<&InfoDudidViewPart::OnShop>(m_shop, *this);
    Bind<&InfoDudidViewPart::OnInvite>(m_invite, *this);
    // The text must be saved before the first SetDudidData, which overwrites the label and its
    // placeholder.
    if (const engine::ui::Label* dudid = m_dudid.Get()) m_dudidTemplate = dudid->Text();
    // An update raised before the subscription above was not heard, so the model's present value
    // is drawn once by hand.
    SetDudidData();
}

void InfoDudidViewPart::UniqueDisposing() {
    // The model is shared and can outlive the panel, so the subscription is taken back here, with
    // a delegate built from the same method and object.
    if (HasModel()) Model().OnUpdateInfo().Remove(engine::Delegate<>::Bind<&InfoDudidViewPart::SetDudidData>(*this));
}

void InfoDudidViewPart::SetDudidData() {
    if (engine::ui::Label* dudid = m_dudid.Get()) {
        // Starting from the saved text keeps the placeholder available: "* left" gives "12 left",
        // then "15 left" on the next update.
        dudid->SetText(
            frame::StringExtensions::Replace(m_dudidTemplate, DUDID_PLACEHOLDER, std::to_string(Model().Dudid())));
        dudid->Object().SetActive(true);
    }
    if (engine::ui::Image* loading = m_dudidLoadingIcon.Get()) loading->Object().SetActive(false);
}

// Closes just the sub-panel; OnBack is what ends the whole panel.
void InfoDudidViewPart::OnClose() {
    ShowMoreDudid(m_infoMoreDudid, false);
}

void InfoDudidViewPart::OnMoreDudid() {
    ShowMoreDudid(m_infoMoreDudid, true);
    frame::MyAnalytics::Home()[frame::HomeAction::BotonQuieresMasDudid].Send();
}

void InfoDudidViewPart::OnBack() {
    Model().RaiseDestroy();
    engine::Destroy(Object());
}

void InfoDudidViewPart::OnArcade() {
    Model().Arcade();
}

void InfoDudidViewPart::OnShop() {
    Model().Shop();
}

void InfoDudidViewPart::OnInvite() {
    Model().Invite();
}

} // namespace home
