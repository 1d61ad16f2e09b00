#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"

namespace home {

// The tutorial overlay: a screen-wide layer that shows what its own camera films, an upper and a lower
// text, a continue button and a yes/no group. TutorialScript drives it; callers fade CanvasGroup in and out
// themselves. Main thread only.
class AppTutorialEnviroment final : public engine::CopyableComponent<AppTutorialEnviroment> {
public:
    AppTutorialEnviroment() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(
            Field("m_camera", &AppTutorialEnviroment::m_camera), Field("m_textUp", &AppTutorialEnviroment::m_textUp),
            Field("m_textDown", &AppTutorialEnviroment::m_textDown),
            Field("m_canvasGroup", &AppTutorialEnviroment::m_canvasGroup),
            Field("m_tutorialRenderTexture", &AppTutorialEnviroment::m_tutorialRenderTexture),
            Field("m_questionButtons", &AppTutorialEnviroment::m_questionButtons),
            Field("m_tutorialButton", &AppTutorialEnviroment::m_tutorialButton),
            Field("m_yesButton", &AppTutorialEnviroment::m_yesButton),
            Field("m_noButton", &AppTutorialEnviroment::m_noButton));
    }

    // The overlay's parts, for the script and for callers that fade the overlay.
    [[nodiscard]] engine::ui::Label* TextUp() const { return m_textUp.Get(); }
    [[nodiscard]] engine::ui::Label* TextDown() const { return m_textDown.Get(); }
    [[nodiscard]] engine::ui::Button* TutorialButton() const { return m_tutorialButton.Get(); }
    [[nodiscard]] engine::ui::Button* YesButton() const { return m_yesButton.Get(); }
    [[nodiscard]] engine::ui::Button* NoButton() const { return m_noButton.Get(); }
    [[nodiscard]] engine::ui::CanvasGroup* CanvasGroup() const { return m_canvasGroup.Get(); }
    [[nodiscard]] engine::ui::CanvasGroup* QuestionButtons() const { return m_questionButtons.Get(); }
    // What the overlay's camera renders into; null before the overlay was created.
    [[nodiscard]] const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return m_renderTexture; }

    // Whether the overlay catches pointer input.
    void BlockRaycast(bool a_block) const;

protected:
    void OnCreate() override;
    // Kills the tutorial sequences made over this overlay, the closings never pressed included.
    void OnDestroy() override;

private:
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::ui::Label> m_textUp;
    engine::Ref<engine::ui::Label> m_textDown;
    engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
    engine::Ref<engine::ui::RawImage> m_tutorialRenderTexture;
    engine::Ref<engine::ui::CanvasGroup> m_questionButtons;
    engine::Ref<engine::ui::Button> m_tutorialButton;
    engine::Ref<engine::ui::Button> m_yesButton;
    engine::Ref<engine::ui::Button> m_noButton;
    std::shared_ptr<engine::RenderTexture> m_renderTexture{};
};

} // namespace home
