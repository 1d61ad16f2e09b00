#pragma once
// A probe component for player scripts: its two buttons open the trunk picker in power-up or accessory
// mode over the scene's backend, with nothing chosen, and it writes to the log what the picker's continue
// hands back ("trunk continue: 2/1/1 x5, -, -, -"; an accessory "3/2/1"; "-" an empty slot).
//
//   {"name": "TrunkCanvas", "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"},
//     {"type": "TrunkProbe", "fields": {"m_openPowerUps": "PowerUps", "m_openAccessories": "Accessories"}}]}
//
// The store and the picture loader come from the scene's application controller. Registered by the
// player's start-up step "probes"; game code never uses it. Main thread only.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"

namespace services {
class IAssetBundleManager;
class IStoreManager;
} // namespace services

namespace app {

class TrunkProbe : public engine::CopyableComponent<TrunkProbe> {
public:
    TrunkProbe();
    TrunkProbe(const TrunkProbe& a_other);
    ~TrunkProbe() override;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("m_openPowerUps", &TrunkProbe::m_openPowerUps),
                                       Field("m_openAccessories", &TrunkProbe::m_openAccessories));
    }

protected:
    void OnFirstRun() override;

private:
    void OpenPowerUps();
    void OpenAccessories();
    template <typename Selection> void Open();
    [[nodiscard]] bool EnsureServices();

    engine::Ref<engine::ui::Button> m_openPowerUps;
    engine::Ref<engine::ui::Button> m_openAccessories;
    std::unique_ptr<services::IStoreManager> m_store{};
    std::unique_ptr<services::IAssetBundleManager> m_assets{};
};

} // namespace app
