#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "frame/photo/ScreenRecorder.h"
#include "home/photo/PhotoSettings.h"
#include "home/photo/ZVKMonoCropModel.h"

namespace home {

// The crop part: the player frames a picture, pans, pinches and turns it, and Confirm hands the owner the
// cut under the frame.
//
//   auto& crop = *engine::Instantiate(m_cropTemplate).GetComponent<ZVKCropUIComponent>();
//   crop.Construct(std::make_shared<ZVKMonoCropModel>(CropMode::ProfilePicture, picture, onSelected, onClose));
//
// The mode's settings are chosen and the picture fitted when the part is constructed. Confirm and close
// destroy the part's object after calling the owner. Main thread only.
class ZVKCropUIComponent final
    : public engine::CopyableComponent<ZVKCropUIComponent, frame::ZVKViewPart<ZVKMonoCropModel>> {
public:
    static constexpr std::string_view TEMPLATE_PATH{"Presentation/Components/CropPhotoComponent"};

    struct CanvasSettings {
        engine::Ref<engine::ui::Canvas> Canvas;
        engine::Ref<engine::ui::CanvasScaler> Scaler;
    };

    ZVKCropUIComponent() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKCropUIComponent;
        return engine::json::FieldList(
            Field("m_canvasSettings", &Self::m_canvasSettings), Field("m_invertBorder", &Self::m_invertBorder),
            Field("m_recorder", &Self::m_recorder), Field("m_photoSettingsProfile", &Self::m_photoSettingsProfile),
            Field("m_btnRotate", &Self::m_btnRotate), Field("m_btnConfirm", &Self::m_btnConfirm),
            Field("m_btnClose", &Self::m_btnClose));
    }

    // The settings object of the mode in use; null before construction.
    [[nodiscard]] PhotoSettings* CurrentSettings() const noexcept { return m_currentSettings.Get(); }

    // Button handlers
    void OnRotateImage();
    void OnConfirmCropClick();
    void OnConfirmCloseClick();

protected:
    void OnConstruct() override;

private:
    void SelectPhotoSettings(CropMode a_cropMode);

    CanvasSettings m_canvasSettings;
    engine::Ref<engine::SceneObject> m_invertBorder;
    engine::Ref<frame::ScreenRecorder> m_recorder;
    engine::Ref<PhotoSettings> m_photoSettingsProfile;
    engine::Ref<PhotoSettings> m_currentSettings;
    engine::Ref<engine::ui::Button> m_btnRotate;
    engine::Ref<engine::ui::Button> m_btnConfirm;
    engine::Ref<engine::ui::Button> m_btnClose;
};

} // namespace home

// Templates give the canvas settings as {"Canvas": path, "Scaler": path}.
template <> struct engine::FieldKind<home::ZVKCropUIComponent::CanvasSettings> {
    static void Read(const Json& a_json, home::ZVKCropUIComponent::CanvasSettings& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(home::ZVKCropUIComponent::CanvasSettings& a_value, const CloneContext& a_context);
};
