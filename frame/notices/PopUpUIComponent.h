#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace frame {

// The timed notice over the current screen: it fades in for 0.25 s, stays for its stable time, fades out for
// 0.25 s and ends, all on the scaled game clock, so a frozen clock holds it in its phase. At the end it
// destroys itself, or hands itself to the end-of-fade handler, which destroys it.
//
//   PopUp::CreatePopup(PopUpUIComponent::TypeOfPopup::regular, title, text, 2.0f, {}, nullptr, nullptr);
//   notice.Init(PopUpUIComponent::TypeOfPopup::pimboBomb, title, "", 1.5f, {}, [](PopUpUIComponent& a_done) {
//       engine::Destroy(a_done.Object());   // and only then the next queued notice
//   });
//
// It needs no user action. Its body is pulled back to its rest position below the notice's origin unless
// holdingSlider is set on the template. Main thread only.
class PopUpUIComponent final : public engine::CopyableComponent<PopUpUIComponent> {
public:
    enum class TypeOfPopup : int { regular = 0, pimboBomb = 1 };
    enum class PopupState : int { appearing = 0, stable = 1, disappearing = 2 };
    using EndedFadeHandler = std::function<void(PopUpUIComponent&)>;

    // The length of the fade-in and of the fade-out, in seconds.
    static constexpr float fadeTime{0.25f};
    // How far below the notice's origin the body rests.
    static constexpr float marginBox{30.0f};
    // How far the body is pulled back towards its rest position in one frame.
    static constexpr float PULL_BACK_PER_FRAME{20.0f};
    // The regular look's body colour.
    static constexpr const char* REGULAR_BODY_HEX{"#6B7886FF"};

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(
            Field("horizontalLayout", &PopUpUIComponent::m_horizontalLayout), Field("body", &PopUpUIComponent::m_body),
            Field("canvasGroup", &PopUpUIComponent::m_canvasGroup), Field("PopUpRT", &PopUpUIComponent::m_popUpRT),
            Field("bomb", &PopUpUIComponent::m_bomb), Field("title", &PopUpUIComponent::m_title),
            Field("desc", &PopUpUIComponent::m_desc), Field("holdingSlider", &PopUpUIComponent::m_holdingSlider));
    }

    // Life ---------------------------------------------------------------------------------------------------
    // Sets a fresh notice up and starts its fade-in. The texts are already localised; an empty description
    // hides its line. a_onClick is ignored: the notice has no tap action.
    void Init(TypeOfPopup a_type, const std::string& a_title, const std::string& a_description, float a_stableTime,
              const std::function<void()>& a_onClick, EndedFadeHandler a_onEndedFade);
    // The end of the notice: to the end-of-fade handler when there is one, else its own object is destroyed.
    // It ends once; a handler that keeps the notice alive is not called again.
    void Disappear();

    // Reading ------------------------------------------------------------------------------------------------
    [[nodiscard]] PopupState State() const noexcept { return m_state; }
    [[nodiscard]] double StateBegin() const noexcept { return m_stateBegin; }
    [[nodiscard]] double StateEnd() const noexcept { return m_stateEnd; }
    [[nodiscard]] float StableTime() const noexcept { return m_stableTime; }
    [[nodiscard]] bool HasEnded() const noexcept { return m_ended; }

protected:
    void OnFrame() override;

private:
    void ApplyLook(TypeOfPopup a_type);
    void PullBack();
    void Fade(double a_now);
    void ChangePhase();

    engine::Ref<engine::ui::HorizontalLayoutGroup> m_horizontalLayout{};
    engine::Ref<engine::ui::Image> m_body{};
    engine::Ref<engine::ui::CanvasGroup> m_canvasGroup{};
    engine::Ref<engine::ui::RectTransform> m_popUpRT{};
    engine::Ref<engine::SceneObject> m_bomb{};
    engine::Ref<engine::ui::Label> m_title{};
    engine::Ref<engine::ui::Label> m_desc{};
    PopupState m_state{PopupState::appearing};
    double m_stateBegin{};
    double m_stateEnd{};
    EndedFadeHandler m_onEndedFadeHandler{};
    float m_stableTime{};
    bool m_holdingSlider{};
    bool m_initialised{};
    bool m_ended{};
};

} // namespace frame
