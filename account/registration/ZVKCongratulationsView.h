#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "account/registration/ZVKCongratulationsViewModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"
#include "engine/tween/Sequence.h"
#include "frame/mvvm/ZVKViewBase.h"

namespace account {

// The congratulations after a registration ("Congratulations"): a clip, the texts popping in one after
// the other over 3 s, and the home 5.12 s after the start. The scene's general light is off meanwhile.
// The back key does nothing. Main thread only.
class ZVKCongratulationsView final
    : public engine::CopyableComponent<ZVKCongratulationsView, frame::ZVKViewBase<ZVKCongratulationsViewModel>> {
public:
    // Seconds over which the texts replace each other, and after which the home opens.
    static constexpr float TEXTS_SECONDS{3.0f};
    static constexpr float CONTINUE_SECONDS{5.12f};
    // Parts of each text's slot: popping in, then staying.
    static constexpr float POP_SHARE{0.25f};
    static constexpr float STAY_SHARE{0.75f};
    static constexpr std::string_view GENERAL_LIGHT_NAME{"LightingGeneral"};

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKCongratulationsView;
        return engine::json::FieldList(Field("m_audioSource", &Self::m_audioSource),
                                       Field("m_congratulationClip", &Self::m_congratulationClip),
                                       Field("m_textos", &Self::m_textos));
    }

    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override {}

protected:
    void OnFirstRun() override;
    void ExtendedDispose() override;

private:
    [[nodiscard]] engine::tween::Sequence TextsAppearing();

    engine::Ref<engine::AudioSource> m_audioSource;
    std::shared_ptr<engine::AudioClip> m_congratulationClip{};
    std::vector<engine::Ref<engine::SceneObject>> m_textos{};
    engine::Ref<engine::SceneObject> m_lightGeneral;
    engine::tween::Sequence m_sequence{};
};

} // namespace account
