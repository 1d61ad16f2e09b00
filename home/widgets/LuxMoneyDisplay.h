#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "backend/dto/player/MyProfileDTO.h"
#include "engine/core/Delegate.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"

namespace home {

class InfoDudidViewPart;
class InfoDudidViewPartModel;
class ZVKLuxMoneyViewpart;
class ZVKLuxMoneyViewpartModel;

// The Dudid and money display of the screens around the mascot, with the Dudid panel its Dudid button opens;
// both show the latest profile given.
//
//   m_display.Build(m_luxMoneyTemplate, anchor, model, GetLifetime(), [this] { Wallet(); },
//                   engine::Delegate<>::Bind<&HouseView::OpenInfoDudid>(*this));
//   m_display.OpenDudidPanel(m_infoDudidTemplate, anchor, Model().InfoDudidLogic());
//   m_display.UpdateProfile(profile);                       // the counters and an open panel follow
//
// a_owner names the screen in the log lines of a template that is not set or lacks its part. Main thread only.
class LuxMoneyDisplay {
public:
    explicit LuxMoneyDisplay(const char* a_owner) : m_owner(a_owner) {}

    // Builds the display once under a_parent: its money button calls a_onMoney while a_lifetime lasts, its Dudid
    // button a_onDudid; both buttons are shown. Nothing when built already or a_template is not set.
    void Build(const engine::TemplateRef& a_template, engine::SceneObject* a_parent,
               std::shared_ptr<ZVKLuxMoneyViewpartModel> a_model, const engine::Lifetime& a_lifetime,
               std::function<void()> a_onMoney, engine::Delegate<> a_onDudid);
    // Opens the Dudid panel under a_parent with a_model, showing the latest profile's Dudid.
    void OpenDudidPanel(const engine::TemplateRef& a_template, engine::SceneObject* a_parent,
                        std::shared_ptr<InfoDudidViewPartModel> a_model);
    // Keeps a_profile (an empty one changes nothing) and shows its Dudid and pending money.
    void UpdateProfile(const std::optional<backend::MyProfileDTO>& a_profile);

    [[nodiscard]] ZVKLuxMoneyViewpart* View() const;
    [[nodiscard]] InfoDudidViewPart* DudidPanel() const;
    [[nodiscard]] bool IsBuilt() const { return static_cast<bool>(m_view); }

private:
    const char* m_owner;
    engine::Ref<engine::SceneObject> m_view;
    std::shared_ptr<ZVKLuxMoneyViewpartModel> m_model{};
    engine::Ref<engine::SceneObject> m_dudidPanel;
    std::shared_ptr<InfoDudidViewPartModel> m_dudidModel{};
    std::optional<backend::MyProfileDTO> m_profile{};
};

} // namespace home
