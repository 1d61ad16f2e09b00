#pragma once
// A probe component for player scripts: its button opens the lives panel under the probe's object over the
// scene's backend, with the origin given, and it writes the panel's calls to its opener to the log
// ("lives panel: new free life", "lives panel: reset view", "lives panel: closed").
//
//   {"name": "LivesCanvas", "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"},
//     {"type": "LivesProbe", "fields": {"m_open": "LivesCanvas/Open", "m_fromView": 1}}]}
//
// The player and store managers come from the scene's application controller. Registered by the player's
// start-up step "probes"; game code never uses it. Main thread only.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "store/lives/FromView.h"

namespace services {
class IPlayerManager;
class IStoreManager;
} // namespace services

namespace app {

class LivesProbe : public engine::CopyableComponent<LivesProbe> {
public:
    LivesProbe();
    LivesProbe(const LivesProbe& a_other);
    ~LivesProbe() override;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("m_open", &LivesProbe::m_open),
                                       Field("m_fromView", &LivesProbe::m_fromView));
    }

protected:
    void OnFirstRun() override;

private:
    void Open();

    engine::Ref<engine::ui::Button> m_open;
    store::FromView m_fromView{store::FromView::Home};
    std::unique_ptr<services::IPlayerManager> m_player{};
    std::unique_ptr<services::IStoreManager> m_store{};
};

} // namespace app
