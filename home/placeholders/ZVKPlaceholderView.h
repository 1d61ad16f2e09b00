#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/json/FieldList.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "home/placeholders/PlaceholderSettings.h"

namespace home {

// A screen without content whose back button, like the device back key, leads home. It has no AR
// settings, so the AR rig sleeps while it shows. Main thread only.
template <typename TSelf, typename TModel>
class ZVKPlaceholderView : public engine::CopyableComponent<TSelf, frame::ZVKViewBase<TModel>> {
public:
    using Settings = PlaceholderSettings;

    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_settings", &ZVKPlaceholderView::m_settings));
    }

    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override { this->Model().NavigateBack(); }

protected:
    void OnConstruct() override {
        if (engine::ui::Button* back = m_settings.Back.Get())
            back->OnClick().AddListener(engine::Delegate<>::Bind<&ZVKPlaceholderView::OnBack>(*this));
    }

private:
    void OnBack() { BackButtonAction(); }

    Settings m_settings;
};

} // namespace home
