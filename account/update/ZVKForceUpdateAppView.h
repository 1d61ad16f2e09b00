#pragma once

#include <optional>

#include "account/update/ZVKForceUpdateAppViewModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "frame/mvvm/ZVKViewBase.h"

namespace account {

// The forced update ("ForceUpdateApp"), opened when the server runs a newer build: its one button opens
// the app's store page, and the back key does nothing, so the outdated app cannot be used. Main thread only.
class ZVKForceUpdateAppView final
    : public engine::CopyableComponent<ZVKForceUpdateAppView, frame::ZVKViewBase<ZVKForceUpdateAppViewModel>> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("updateButton", &ZVKForceUpdateAppView::m_updateButton));
    }

    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override {}
    void BtnUpdate() { Model().GoToStore(); }

protected:
    void OnFirstRun() override;

private:
    engine::Ref<engine::ui::Button> m_updateButton;
};

} // namespace account
