#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"

namespace frame {

// The app-wide overlay that covers every screen while the network or the backend is away. Lost and
// reconnecting look the same; only reconnecting reports itself to analytics.
//
//   auto* overlay = engine::Instantiate(*overlayTemplate).GetComponent<WaitingForConnectionUIComponent>();  // hidden
//   overlay->LostConnection();     // shown
//   overlay->Reconnecting();       // shown, "PantallaReconectando" sent
//   overlay->Hide();
//
// The overlay keeps no timer of its own: the network connection manager decides when it shows and hides.
// Every operation may come in any state and repeating one is harmless. Main thread only.
class WaitingForConnectionUIComponent final : public engine::CopyableComponent<WaitingForConnectionUIComponent> {
public:
    WaitingForConnectionUIComponent() = default;

    static auto SerializedFields() {
        return engine::json::FieldList(
            engine::json::Field("m_loadingGO", &WaitingForConnectionUIComponent::m_loadingGO));
    }

    // States
    void Hide();
    void LostConnection();
    void Reconnecting();
    [[nodiscard]] bool Active() const noexcept { return m_active; }

protected:
    void OnCreate() override { Hide(); }

private:
    void Show();

    engine::Ref<engine::SceneObject> m_loadingGO;
    bool m_active{};
};

} // namespace frame
