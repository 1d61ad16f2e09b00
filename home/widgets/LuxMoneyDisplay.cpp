/*
 * Creates the money display and the Dudid panel from templates and feeds their models from the
 * last known profile. Build and UpdateProfile may come in either order, since the profile is
 * remembered until there is a model to receive it. Both views are held as scene objects, and their
 * components are looked up on each request.
 */
#include "home/widgets/LuxMoneyDisplay.h"

#include <string>
#include <utility>

#include "engine/core/InstantiatePart.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "home/widgets/InfoDudidViewPart.h"
#include "home/widgets/InfoDudidViewPartModel.h"
#include "home/widgets/ZVKLuxMoneyViewpart.h"
#include "home/widgets/ZVKLuxMoneyViewpartModel.h"

namespace home {
namespace {

template <typename T> T* ComponentOf(const engine::Ref<engine::SceneObject>& a_object) {
    engine::SceneObject* object = a_object.Get();
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

} // namespace

void LuxMoneyDisplay::Build(const engine::TemplateRef& a_template, engine::SceneObject* a_parent,
                            std::shared_ptr<ZVKLuxMoneyViewpartModel> a_model, const engine::Lifetime& a_lifetime,
                            std::function<void()> a_onMoney, engine::Delegate<> a_onDudid) {
    // A repeated call changes nothing, and a missing template leaves the display unbuilt, so a
    // later call can still succeed.
    if (IsBuilt() || !a_template) return;
    auto* part = engine::InstantiatePart<ZVKLuxMoneyViewpart>(*a_template, a_parent, m_owner, "display");
    if (part == nullptr) return;
    m_view = part->Object();
    m_model = std::move(a_model);
    part->Construct(m_model);
    if (engine::ui::Button* money = part->MoneyBtn()) {
        money->OnClick().AddListener(a_lifetime, std::move(a_onMoney));
        // The button is shown only once its listener is attached.
        money->Object().SetActive(true);
    }
    if (engine::ui::Button* dudid = part->LuxBtn()) {
        dudid->OnClick().AddListener(a_onDudid);
        dudid->Object().SetActive(true);
    }
    // Replays a profile that came before the build, when m_model was still null; with none yet,
    // this does nothing.
    UpdateProfile(m_profile);
}

void LuxMoneyDisplay::OpenDudidPanel(const engine::TemplateRef& a_template, engine::SceneObject* a_parent,
                                     std::shared_ptr<InfoDudidViewPartModel> a_model) {
    if (!a_template) {
        engine::Log::Error(std::string(m_owner) + ": the Dudid panel's template is not set; set it on the screen");
        return;
    }
    auto* part = engine::InstantiatePart<InfoDudidViewPart>(*a_template, a_parent, m_owner, "Dudid panel");
    if (part == nullptr) return;
    m_dudidPanel = part->Object();
    m_dudidModel = std::move(a_model);
    part->Construct(m_dudidModel);
    // Without a profile the model keeps the number it came with.
    if (m_profile) m_dudidModel->UpdateInfo(m_profile->Dudid());
}

void LuxMoneyDisplay::UpdateProfile(const std::optional<backend::MyProfileDTO>& a_profile) {
    // An empty profile is ignored, so the last known figures stay.
    if (!a_profile) return;
    m_profile = a_profile;
    if (m_model) m_model->UpdateInfo(a_profile->Dudid(), a_profile->MoneyPending());
}

ZVKLuxMoneyViewpart* LuxMoneyDisplay::View() const {
    return ComponentOf<ZVKLuxMoneyViewpart>(m_view);
}

InfoDudidViewPart* LuxMoneyDisplay::DudidPanel() const {
    return ComponentOf<InfoDudidViewPart>(m_dudidPanel);
}

} // namespace home
