#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "home/profile/ZVKAboutPimboViewModel.h"

namespace home {

// The about screen ("AboutPimbo"): the application's version ("Pimbo v1.0.0") and the build's
// compilation number after its localised label. Back, by button or device key, leads to the settings.
// Main thread only.
class ZVKAboutPimboView final
    : public engine::CopyableComponent<ZVKAboutPimboView, frame::ZVKViewBase<ZVKAboutPimboViewModel>> {
public:
    ZVKAboutPimboView() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKAboutPimboView;
        return engine::json::FieldList(Field("m_versionNumberText", &Self::m_versionNumberText),
                                       Field("m_compilationNumberText", &Self::m_compilationNumberText),
                                       Field("m_backButton", &Self::m_backButton));
    }

    // The two texts as the screen writes them.
    [[nodiscard]] static std::string VersionText();
    [[nodiscard]] static std::string CompilationText();

    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override { Model().GoBack(); }

protected:
    void OnConstruct() override;

private:
    void OnBack() { BackButtonAction(); }

    engine::Ref<engine::ui::Label> m_versionNumberText;
    engine::Ref<engine::ui::Label> m_compilationNumberText;
    engine::Ref<engine::ui::Button> m_backButton;
};

} // namespace home
