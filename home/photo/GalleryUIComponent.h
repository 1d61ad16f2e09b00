#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "frame/mvvm/ZVKBehaviour.h"
#include "frame/photo/ScreenRecorder.h"

namespace engine {
class SceneObject;
class Texture2D;
} // namespace engine

namespace platform::nativeplugins {
struct PickerResult;
}

namespace home {

// A picture from the device gallery: the native picker opens at once, the picked image is fitted into a
// preview, and a capture of that preview at the canvas's reference resolution goes to the owner, at once
// or after Confirm.
//
//   auto& gallery = *engine::Instantiate(m_galleryTemplate).GetComponent<GalleryUIComponent>();
//   gallery.Init([this](auto a_texture) { Crop(a_texture); },
//                [](engine::SceneObject& a_self) { engine::Destroy(a_self); }, GalleryConfirm::Without);
//
// A result destroys the component's object; a cancel, a failed pick, a pick of nothing and Back hand the
// object to the close callback, which destroys it. A picker answer after the component is gone is dropped.
// Main thread only.
class GalleryUIComponent final : public engine::CopyableComponent<GalleryUIComponent, frame::ZVKBehaviour> {
public:
    enum class Confirm { Without, With };
    using SelectedHandler = std::function<void(std::shared_ptr<engine::Texture2D>)>;
    using CloseHandler = std::function<void(engine::SceneObject&)>;

    static constexpr int MAX_PICTURE_SIZE{1024};

    GalleryUIComponent() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = GalleryUIComponent;
        return engine::json::FieldList(Field("Recorder", &Self::m_recorder), Field("MyCanvas", &Self::m_myCanvas),
                                       Field("MyCanvasScaler", &Self::m_myCanvasScaler),
                                       Field("RawImage", &Self::m_rawImage), Field("PostPhoto", &Self::m_postPhoto),
                                       Field("Confirm", &Self::m_confirm), Field("Back", &Self::m_back),
                                       Field("m_maxWidthTexture", &Self::m_maxWidthTexture),
                                       Field("m_maxHeightTexture", &Self::m_maxHeightTexture));
    }

    // Keeps the callbacks, shows the component and opens the picker.
    void Init(SelectedHandler a_onSelected, CloseHandler a_onClose, Confirm a_withConfirm);

    // Steps, as the buttons and the picker run them
    void BtnPhotoGalleryOnClick();
    void PrintPickerResult(const platform::nativeplugins::PickerResult& a_result);
    void SelectedImageFromGallery();
    void BtnNextOnClick();
    void BtnCancelOnClick();
    void OnCancel() { BtnCancelOnClick(); }
    void OnError(const std::string& a_message);
    // The notice of a too large image.
    void Notification() const;

private:
    void WireButtons();

    engine::Ref<frame::ScreenRecorder> m_recorder;
    engine::Ref<engine::ui::Canvas> m_myCanvas;
    engine::Ref<engine::ui::CanvasScaler> m_myCanvasScaler;
    engine::Ref<engine::ui::RawImage> m_rawImage;
    engine::Ref<engine::SceneObject> m_postPhoto;
    engine::Ref<engine::ui::Button> m_confirm;
    engine::Ref<engine::ui::Button> m_back;
    int m_maxWidthTexture{MAX_PICTURE_SIZE};
    int m_maxHeightTexture{MAX_PICTURE_SIZE};
    std::shared_ptr<engine::Texture2D> m_myTexture{};
    SelectedHandler m_onSelectedPhotoHandler{};
    CloseHandler m_onCloseComponent{};
    Confirm m_withConfirm{Confirm::Without};
    bool m_wired{};
};

} // namespace home
