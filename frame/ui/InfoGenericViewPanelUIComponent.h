#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"

namespace frame {

// An information panel with one OK button. The screen that made it passes the action that destroys it.
//
//   panel.Init([this] { engine::Destroy(m_info); Continue(); });
//
// Every Init adds a listener and none is ever removed, so a panel initialised twice runs both actions;
// an empty action adds nothing and the button then does nothing. Main thread only.
class InfoGenericViewPanelUIComponent final : public engine::CopyableComponent<InfoGenericViewPanelUIComponent> {
public:
    InfoGenericViewPanelUIComponent() = default;

    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_ok", &InfoGenericViewPanelUIComponent::m_ok));
    }

    void Init(std::function<void()> a_acceptAction);

private:
    engine::Ref<engine::ui::Button> m_ok;
    // The last action given to Init.
    std::function<void()> acceptAction{};
};

} // namespace frame
